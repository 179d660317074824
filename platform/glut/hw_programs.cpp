/*
 * Builds the display side's three shader programs and holds their uniform locations. The put and
 * triangle fragment shaders reproduce software drawing pixel by pixel. They fetch texels by
 * number, premultiply straight sources, or substitute a fade alpha. hw_programs_build links each
 * program against its own copy of the shared vertex shader and stops at the first failure with a
 * one-line reason. Programs after a failure keep id 0, and uniforms are looked up only once all
 * three link.
 */
#include "hw_programs.h"

namespace {

// The first line of a GL log, for a one-line note.
std::string first_line(const char* log) {
    const std::string text = log;
    // Without a newline, find gives npos and substr keeps the whole log.
    return text.substr(0, text.find('\n'));
}

// Filled by hw_programs_build, and id stays 0 until that program links.
HwDrawProgram put_program;
HwDrawProgram triangle_program;
HwAlphaProgram alpha_program;

// Destination pixels to clip space; pixel row y of an image is GL row y of
// its texture, so gl_FragCoord gives the pixel.
const char* const vertex_source = R"(#version 130
uniform vec2 target_size;
void main() {
    gl_Position = vec4(gl_Vertex.xy / target_size * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Compiled once for puts and once for triangles (PUT or TRIANGLE defined
// in front), so neither pays for the other's branches.
const char* const draw_source = R"(
uniform sampler2D source;
uniform ivec2 source_size;
uniform bool source_premultiplied;
uniform int fade;
uniform bool filtered;

uniform ivec2 put_lo;
uniform ivec2 put_i0;
uniform ivec2 put_ddir;
uniform ivec2 put_s1;
uniform ivec2 put_sdir;
uniform ivec2 put_slen;
uniform ivec2 put_dlen;
uniform bvec2 put_wide;
uniform ivec4 put_clip;

uniform vec2 tri_a;
uniform vec2 tri_b;
uniform vec2 tri_c;
uniform bool tri_long_on_left;
uniform vec2 tri_origin;
uniform vec2 tri_uv;
uniform vec4 tri_step;

// A source pixel, premultiplied; a fade stands in for the alpha of every
// pixel that has any.
vec4 fetch(ivec2 p) {
    vec4 t = texelFetch(source, p, 0);
    if (fade < 0) return source_premultiplied ? t : vec4(t.rgb * t.a, t.a);
    if (t.a == 0.0) return vec4(0.0);
    vec3 rgb = source_premultiplied ? t.rgb / t.a : t.rgb;
    float a = float(fade) / 255.0;
    return vec4(rgb * a, a);
}

int wrap(int i, int n) { return clamp(int(mod(float(i), float(n))), 0, n - 1); }

ivec2 wrap2(ivec2 p) { return ivec2(wrap(p.x, source_size.x), wrap(p.y, source_size.y)); }

// Pixel centres lie at whole positions of p.
vec4 bilinear(vec2 p, bool wraps, ivec2 lo, ivec2 hi) {
    vec2 p0 = floor(p);
    vec2 f = p - p0;
    ivec2 i0 = ivec2(p0);
    ivec2 i1 = i0 + 1;
    if (wraps) {
        i0 = wrap2(i0);
        i1 = wrap2(i1);
    } else {
        i0 = clamp(i0, lo, hi);
        i1 = clamp(i1, lo, hi);
    }
    vec4 upper = mix(fetch(i0), fetch(ivec2(i1.x, i0.y)), f.x);
    vec4 lower = mix(fetch(ivec2(i0.x, i1.y)), fetch(i1), f.x);
    return mix(upper, lower, f.y);
}

// Destination step i takes source step floor((2i + 1) S / (2D)).
int put_step(int i, int slen, int dlen, bool wide) {
    if (slen == dlen) return i;
    if (wide) return int(floor((float(i) + 0.5) * float(slen) / float(dlen)));
    return ((2 * i + 1) * slen) / (2 * dlen);
}

vec4 put_colour(ivec2 pix) {
    ivec2 i = put_i0 + (pix - put_lo) * put_ddir;
    ivec2 j = ivec2(put_step(i.x, put_slen.x, put_dlen.x, put_wide.x),
                    put_step(i.y, put_slen.y, put_dlen.y, put_wide.y));
    ivec2 s = put_s1 + put_sdir * j;
    if (any(lessThan(s, ivec2(0))) || any(greaterThanEqual(s, source_size))) discard;
    if (!filtered || put_slen == put_dlen) return fetch(s);  // unscaled: the same
    vec2 t = (vec2(i) + 0.5) * vec2(put_slen) / vec2(put_dlen);
    vec2 u = vec2(put_s1) + vec2(put_sdir) * t + vec2(lessThan(put_sdir, ivec2(0)));
    return bilinear(u - 0.5, false, put_clip.xy, put_clip.zw);
}

// The software rasteriser's rule: a pixel on the boundary is covered,
// except on a slanted edge with the inside to its left.
float edge_x(vec2 p, vec2 q, float y) {
    return p.x == q.x ? p.x : p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
}

float left_end(vec2 p, vec2 q, float y) { return ceil(edge_x(p, q, y)); }

float right_end(vec2 p, vec2 q, float y) {
    float x = edge_x(p, q, y);
    return p.x == q.x ? floor(x) : ceil(x) - 1.0;
}

bool covered(vec2 pix) {
    float y = pix.y;
    if (y < ceil(tri_a.y) || y > floor(tri_c.y)) return false;
    bool upper_rows = y < tri_b.y || tri_b.y == tri_c.y;
    float x0;
    float x1;
    if (tri_long_on_left) {
        x0 = left_end(tri_a, tri_c, y);
        if (upper_rows) {
            x1 = right_end(tri_a, tri_b, y);
        } else if (y > tri_b.y || tri_a.y == tri_b.y) {
            x1 = right_end(tri_b, tri_c, y);
        } else {
            x1 = min(right_end(tri_a, tri_b, y), right_end(tri_b, tri_c, y));
        }
    } else {
        x0 = upper_rows ? left_end(tri_a, tri_b, y) : left_end(tri_b, tri_c, y);
        x1 = right_end(tri_a, tri_c, y);
    }
    return pix.x >= x0 && pix.x <= x1;
}

vec4 triangle_colour(ivec2 pix) {
    vec2 p = vec2(pix);
    if (!covered(p)) discard;
    vec2 d = p - tri_origin;
    vec2 uv = tri_uv + vec2(dot(tri_step.xy, d), dot(tri_step.zw, d));
    if (filtered) return bilinear(uv, true, ivec2(0), ivec2(0));
    // A position halfway between two source pixels may round either way,
    // as software's fixed-point steps also do.
    return fetch(wrap2(ivec2(floor(uv + 0.5))));
}

void main() {
    ivec2 pix = ivec2(floor(gl_FragCoord.xy));
#ifdef PUT
    gl_FragColor = put_colour(pix);
#else
    gl_FragColor = triangle_colour(pix);
#endif
}
)";

// Rewrites each pixel from the copy. A premultiplied pixel is first divided back by its alpha,
// unless it is fully transparent, and its channels are rounded to bytes. When every byte lies
// within low to high inclusive, the alpha becomes the new value before the colour is premultiplied
// again. With low and high both opaque black, only opaque black pixels change.
const char* const alpha_source = R"(#version 130
uniform sampler2D source;
uniform bool premultiplied;
uniform ivec4 low;
uniform ivec4 high;
uniform int alpha;

void main() {
    vec4 t = texelFetch(source, ivec2(floor(gl_FragCoord.xy)), 0);
    vec4 s = premultiplied && t.a > 0.0 ? vec4(t.rgb / t.a, t.a) : t;
    ivec4 b = ivec4(floor(s * 255.0 + 0.5));
    if (all(greaterThanEqual(b, low)) && all(lessThanEqual(b, high))) s.a = float(alpha) / 255.0;
    gl_FragColor = premultiplied ? vec4(s.rgb * s.a, s.a) : s;
}
)";

// Returns the shader id, or 0 with the first line of the compile log in error. A shader that fails
// is deleted here.
GLuint compile(GLenum type, const std::string& text, std::string& error) {
    const GLuint shader = glCreateShader(type);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = "a shader did not compile: " + first_line(log);
    glDeleteShader(shader);
    return 0;
}

GLuint link(const std::string& fragment_text, std::string& error) {
    // A failure at either stage frees the shaders already made before returning 0.
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source, error);
    if (vertex == 0) return 0;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_text, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders may be deleted right after linking, because the GL keeps them while the
    // program holds them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = "a shader program did not link: " + first_line(log);
    glDeleteProgram(program);
    return 0;
}

void find_draw_uniforms(HwDrawProgram& p) {
    // A uniform the linker dropped as unused gives -1, and glUniform calls at -1 are ignored. That
    // is how the put program can take no tri_ uniforms and the triangle program no put_ ones.
    const auto at = [&p](const char* name) { return glGetUniformLocation(p.id, name); };
    p.target_size = at("target_size");
    p.source = at("source");
    p.source_size = at("source_size");
    p.source_premultiplied = at("source_premultiplied");
    p.fade = at("fade");
    p.filtered = at("filtered");
    p.put_lo = at("put_lo");
    p.put_i0 = at("put_i0");
    p.put_ddir = at("put_ddir");
    p.put_s1 = at("put_s1");
    p.put_sdir = at("put_sdir");
    p.put_slen = at("put_slen");
    p.put_dlen = at("put_dlen");
    p.put_wide = at("put_wide");
    p.put_clip = at("put_clip");
    p.tri_a = at("tri_a");
    p.tri_b = at("tri_b");
    p.tri_c = at("tri_c");
    p.tri_long_on_left = at("tri_long_on_left");
    p.tri_origin = at("tri_origin");
    p.tri_uv = at("tri_uv");
    p.tri_step = at("tri_step");
}

void find_alpha_uniforms(HwAlphaProgram& p) {
    const auto at = [&p](const char* name) { return glGetUniformLocation(p.id, name); };
    p.target_size = at("target_size");
    p.source = at("source");
    p.premultiplied = at("premultiplied");
    p.low = at("low");
    p.high = at("high");
    p.alpha = at("alpha");
}

}  // namespace

bool hw_programs_build(std::string& error) {
    // With PUT defined, destination step i takes source step floor((2i + 1)·slen / (2·dlen)), the
    // source pixel nearest the centre of the step. slen 3 and dlen 5 give steps 0, 0, 1, 2, 2 for
    // i from 0 to 4. Source pixels outside the image are discarded. Filtered scaled puts blend
    // four pixels at the step's centre, clamped to put_clip.
    put_program.id = link(std::string("#version 130\n#define PUT\n") + draw_source, error);
    if (put_program.id == 0) return false;
    // The TRIANGLE build keeps rows from ceil(a.y) to floor(c.y). In each row it keeps pixels from
    // the rounded-up left edge to the right edge, dropping a pixel that lies exactly on a slanted
    // right edge. A kept pixel's source position is tri_uv plus tri_step times its offset from
    // tri_origin, wrapped around the picture. Unfiltered, it rounds to the nearest pixel;
    // filtered, it blends four wrapped pixels.
    triangle_program.id = link(std::string("#version 130\n#define TRIANGLE\n") + draw_source, error);
    if (triangle_program.id == 0) return false;
    alpha_program.id = link(alpha_source, error);
    if (alpha_program.id == 0) return false;
    find_draw_uniforms(put_program);
    find_draw_uniforms(triangle_program);
    find_alpha_uniforms(alpha_program);
    return true;
}

const HwDrawProgram& hw_put_program() { return put_program; }

const HwDrawProgram& hw_triangle_program() { return triangle_program; }

const HwAlphaProgram& hw_alpha_program() { return alpha_program; }
