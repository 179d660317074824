/*
 * Runs the display side's drawing commands on the GPU. Each pass sets a shader program's uniforms
 * from a command and draws the pixels it may touch into the target the caller has bound.
 * hw_pass_put clips each axis in put_axis and gives the shader the integers of its stepping.
 * hw_pass_triangle uses hw_triangle_setup, bounds the work with a scissor box and a slightly grown
 * triangle, and leaves coverage to the shader. hw_pass_alpha and hw_pass_premultiply rewrite an
 * image in place from a gpu_copy of it.
 */
#include "hw_passes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "hw_programs.h"
#include "hw_triangle.h"

namespace {

using i64 = std::int64_t;

// Step products and corners beyond these do not fit the shader's integers.
constexpr i64 int_products = i64{1} << 31;
// Corners beyond 2^28 either way skip the put. Within them every length is at most 2^29 + 1 and
// fits the GLint uniforms.
constexpr i64 corner_limit = i64{1} << 28;

// One axis of a put, clipped to the target and to the source image.
struct PutAxis {
    i64 lo = 0, hi = -1;  // drawn destination pixels
    i64 i0 = 0, ddir = 1, dlen = 1;  // step of `lo`, direction, length
    i64 s1 = 0, sdir = 1, slen = 1;
    i64 clip_lo = 0, clip_hi = -1;  // the source rectangle inside the image
    // Set when the shader's integer product (2i + 1)·slen could reach 2^31, so the shader steps in
    // floating point instead.
    bool wide = false;
};

bool put_axis(i64 d1, i64 d2, i64 d_size, i64 s1, i64 s2, i64 s_size, PutAxis& a) {
    if (std::llabs(d1) > corner_limit || std::llabs(d2) > corner_limit || std::llabs(s1) > corner_limit ||
        std::llabs(s2) > corner_limit) {
        return false;
    }
    a.ddir = d2 < d1 ? -1 : 1;
    a.dlen = (d2 - d1) * a.ddir + 1;
    a.sdir = s2 < s1 ? -1 : 1;
    a.slen = (s2 - s1) * a.sdir + 1;
    a.s1 = s1;
    a.lo = std::max<i64>(std::min(d1, d2), 0);
    a.hi = std::min<i64>(std::max(d1, d2), d_size - 1);
    a.clip_lo = std::max<i64>(std::min(s1, s2), 0);
    a.clip_hi = std::min<i64>(std::max(s1, s2), s_size - 1);
    // i0 counts the steps along ddir from d1 to the first drawn pixel. With d1 = 10, d2 = 3 and a
    // target 5 wide, ddir is -1, dlen 8, lo 3, hi 4 and i0 7.
    a.i0 = (a.lo - d1) * a.ddir;
    a.wide = (2 * a.dlen + 1) * a.slen >= int_products;
    // False when no destination pixel lies on the target or the source rectangle misses the image,
    // so the put draws nothing.
    return a.lo <= a.hi && a.clip_lo <= a.clip_hi;
}

GLint gl_int(i64 v) { return static_cast<GLint>(v); }

// Premultiplied "over": the source plus the destination times one minus the source alpha, which
// matches the premultiplied colours the shader returns.
void set_blend(bool blend) {
    if (blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

void quad(i64 x0, i64 y0, i64 x1, i64 y1) {
    glBegin(GL_QUADS);
    glVertex2f(static_cast<float>(x0), static_cast<float>(y0));
    glVertex2f(static_cast<float>(x1), static_cast<float>(y0));
    glVertex2f(static_cast<float>(x1), static_cast<float>(y1));
    glVertex2f(static_cast<float>(x0), static_cast<float>(y1));
    glEnd();
}

// Sets the uniforms that puts and triangles share. fade takes the command's alpha: a negative
// value keeps each source pixel's own alpha, and any other value replaces the alpha of every pixel
// that is not fully transparent.
const HwDrawProgram& use_draw(const HwDrawProgram& p, const GpuSource& source, const GpuImage& target,
                              const HwCommand& c) {
    glUseProgram(p.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.texture);
    glUniform1i(p.source, 0);
    glUniform2f(p.target_size, static_cast<float>(target.width), static_cast<float>(target.height));
    glUniform2i(p.source_size, source.width, source.height);
    glUniform1i(p.source_premultiplied, source.premultiplied);
    glUniform1i(p.fade, c.alpha);
    glUniform1i(p.filtered, c.smooth);
    set_blend(c.blend);
    return p;
}

// Positions wrap around the picture; taken near the pixel where the shader
// starts, they stay small enough for single precision.
double wrapped(double v, double size) { return v - size * std::floor(v / size); }

struct Point {
    double x, y;
};

// The triangle grown by a pixel on every side, so that it holds every
// pixel the shader's own coverage rule may keep; a sliver's far-flung
// corners are cut back by the scissor box.
std::array<Point, 3> grown(const HwTriangleSetup& t) {
    const std::array<Point, 3> p{{{t.ax, t.ay}, {t.bx, t.by}, {t.cx, t.cy}}};
    const Point centre{(t.ax + t.bx + t.cx) / 3.0, (t.ay + t.by + t.cy) / 3.0};
    std::array<Point, 3> normal{};  // outward, of the edge from corner k to corner k + 1
    for (std::size_t k = 0; k < 3; ++k) {
        const Point& a = p[k];
        const Point& b = p[(k + 1) % 3];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        Point n{(a.y - b.y) / len, (b.x - a.x) / len};
        // The normal is flipped when it points toward the centre, so every normal ends up outward
        // whichever way the corners turn.
        if (n.x * (centre.x - a.x) + n.y * (centre.y - a.y) > 0.0) n = {-n.x, -n.y};
        normal[k] = n;
    }
    constexpr double margin = 1.0;
    std::array<Point, 3> out{};
    for (std::size_t k = 0; k < 3; ++k) {
        const Point& n1 = normal[(k + 2) % 3];
        const Point& n2 = normal[k];
        // Moving a corner by (n1 + n2)/(1 + n1·n2) puts it exactly one pixel off both edges that
        // meet there. At a right angle that is n1 + n2, about 1.41 pixels. The 1e-6 floor bounds
        // the push at a needle-thin corner, and the scissor box trims the excess.
        const double scale = margin / std::max(1.0 + n1.x * n2.x + n1.y * n2.y, 1e-6);
        out[k] = {p[k].x + (n1.x + n2.x) * scale, p[k].y + (n1.y + n2.y) * scale};
    }
    return out;
}

}  // namespace

void hw_pass_put(const HwCommand& c, const GpuSource& source, GpuImage& target) {
    PutAxis x, y;
    if (!put_axis(c.dest_rect.x1, c.dest_rect.x2, target.width, c.source_rect.x1, c.source_rect.x2, source.width, x) ||
        !put_axis(c.dest_rect.y1, c.dest_rect.y2, target.height, c.source_rect.y1, c.source_rect.y2, source.height,
                  y)) {
        return;
    }
    const HwDrawProgram& p = use_draw(hw_put_program(), source, target, c);
    glUniform2i(p.put_lo, gl_int(x.lo), gl_int(y.lo));
    glUniform2i(p.put_i0, gl_int(x.i0), gl_int(y.i0));
    glUniform2i(p.put_ddir, gl_int(x.ddir), gl_int(y.ddir));
    glUniform2i(p.put_s1, gl_int(x.s1), gl_int(y.s1));
    glUniform2i(p.put_sdir, gl_int(x.sdir), gl_int(y.sdir));
    glUniform2i(p.put_slen, gl_int(x.slen), gl_int(y.slen));
    glUniform2i(p.put_dlen, gl_int(x.dlen), gl_int(y.dlen));
    glUniform2i(p.put_wide, x.wide, y.wide);
    glUniform4i(p.put_clip, gl_int(x.clip_lo), gl_int(y.clip_lo), gl_int(x.clip_hi), gl_int(y.clip_hi));
    quad(x.lo, y.lo, x.hi + 1, y.hi + 1);
}

void hw_pass_triangle(const HwCommand& c, const GpuSource& source, GpuImage& target) {
    HwTriangleSetup t{};
    if (!hw_triangle_setup(c.source_points, c.dest_points, t)) return;
    // The box holds the whole pixels within the triangle's extent: x from the ceiling of the least
    // corner to the floor of the greatest, and rows from ceil(a.y) to floor(c.y), cut to the
    // target.
    const i64 x_lo = std::max<i64>(static_cast<i64>(std::ceil(std::min({t.ax, t.bx, t.cx}))), 0);
    const i64 x_hi = std::min<i64>(static_cast<i64>(std::floor(std::max({t.ax, t.bx, t.cx}))), target.width - 1);
    const i64 y_lo = std::max<i64>(static_cast<i64>(std::ceil(t.ay)), 0);
    const i64 y_hi = std::min<i64>(static_cast<i64>(std::floor(t.cy)), target.height - 1);
    if (x_lo > x_hi || y_lo > y_hi) return;
    const SourceMap& m = t.map;
    const double ox = static_cast<double>(x_lo), oy = static_cast<double>(y_lo);
    // The source position at the box's corner is reduced modulo the picture size so that the float
    // uniform keeps its precision. The shader adds steps from there.
    const double u = wrapped(m.au + m.ux * (ox - m.ax) + m.uy * (oy - m.ay), source.width);
    const double v = wrapped(m.av + m.vx * (ox - m.ax) + m.vy * (oy - m.ay), source.height);
    const HwDrawProgram& p = use_draw(hw_triangle_program(), source, target, c);
    glUniform2f(p.tri_a, static_cast<float>(t.ax), static_cast<float>(t.ay));
    glUniform2f(p.tri_b, static_cast<float>(t.bx), static_cast<float>(t.by));
    glUniform2f(p.tri_c, static_cast<float>(t.cx), static_cast<float>(t.cy));
    glUniform1i(p.tri_long_on_left, t.long_on_left);
    glUniform2f(p.tri_origin, static_cast<float>(ox), static_cast<float>(oy));
    glUniform2f(p.tri_uv, static_cast<float>(u), static_cast<float>(v));
    glUniform4f(p.tri_step, static_cast<float>(m.ux), static_cast<float>(m.uy), static_cast<float>(m.vx),
                static_cast<float>(m.vy));
    glEnable(GL_SCISSOR_TEST);
    glScissor(gl_int(x_lo), gl_int(y_lo), gl_int(x_hi - x_lo + 1), gl_int(y_hi - y_lo + 1));
    // Pixel (x, y) samples the triangle at (x, y); the GL samples it at
    // the pixel's centre.
    glBegin(GL_TRIANGLES);
    for (const Point& corner : grown(t)) {
        glVertex2f(static_cast<float>(corner.x + 0.5), static_cast<float>(corner.y + 0.5));
    }
    glEnd();
    glDisable(GL_SCISSOR_TEST);
}

void hw_pass_alpha(const HwCommand& c, GpuImage& image) {
    // The copy is taken first, and the pass then reads it while it overwrites every pixel of the
    // image with blending off.
    const GpuSource copy = gpu_copy(image);
    if (!gpu_bind_target(image)) return;
    const HwAlphaProgram& p = hw_alpha_program();
    glUseProgram(p.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glUniform1i(p.source, 0);
    glUniform2f(p.target_size, static_cast<float>(image.width), static_cast<float>(image.height));
    glUniform1i(p.premultiplied, image.premultiplied);
    // Splits a 0xAARRGGBB word into red, green, blue and alpha bytes, the component order of the
    // shader's ivec4.
    const auto bytes = [](rt_color32 v) {
        return std::array<GLint, 4>{static_cast<GLint>(v >> 16 & 255u), static_cast<GLint>(v >> 8 & 255u),
                                    static_cast<GLint>(v & 255u), static_cast<GLint>(v >> 24)};
    };
    const auto low = bytes(c.low), high = bytes(c.high);
    glUniform4i(p.low, low[0], low[1], low[2], low[3]);
    glUniform4i(p.high, high[0], high[1], high[2], high[3]);
    glUniform1i(p.alpha, c.alpha);
    set_blend(false);
    quad(0, 0, image.width, image.height);
}

void hw_pass_premultiply(GpuImage& image) {
    if (image.premultiplied) return;
    const GpuSource copy = gpu_copy(image);
    if (!gpu_bind_target(image)) return;
    HwCommand c;
    // An unscaled put with blending off rewrites every pixel through fetch, which premultiplies
    // the straight copy. c.alpha stays -1, so each pixel keeps its alpha. The flag is set only
    // afterwards.
    c.blend = false;
    c.dest_rect = {0, 0, image.width - 1, image.height - 1};
    c.source_rect = c.dest_rect;
    hw_pass_put(c, copy, image);
    image.premultiplied = true;
}
