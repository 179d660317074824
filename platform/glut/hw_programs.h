#pragma once
// The shader programs of the display side (GLSL 1.30). Both draw a quad
// given in destination pixels and work out every pixel the way the
// software services do, so the two agree to rounding.
// Window thread only.
#include <GL/glew.h>

#include <string>

// rt_put_image or rt_map_triangle: nearest or bilinear source pixels,
// premultiplied output for blending with (1, 1 - source alpha).
struct HwDrawProgram {
    GLuint id = 0;
    GLint target_size = -1;
    GLint source = -1, source_size = -1, source_premultiplied = -1, fade = -1, filtered = -1;
    // Put: per axis, the first drawn destination pixel and its step, the
    // directions and lengths of both rectangles, the source rectangle
    // inside the image, and whether step products need floats.
    GLint put_lo = -1, put_i0 = -1, put_ddir = -1, put_s1 = -1, put_sdir = -1, put_slen = -1, put_dlen = -1;
    GLint put_wide = -1, put_clip = -1;
    // Triangle: sorted vertices, which side the long edge is on, and the
    // source position at a pixel with its steps per pixel.
    GLint tri_a = -1, tri_b = -1, tri_c = -1, tri_long_on_left = -1, tri_origin = -1, tri_uv = -1, tri_step = -1;
};

// rt_set_alpha: a copy of the image in, the image out.
struct HwAlphaProgram {
    GLuint id = 0;
    GLint target_size = -1;
    GLint source = -1, premultiplied = -1, low = -1, high = -1, alpha = -1;
};

// Compiles and links them all; false with the reason when the GL refuses.
bool hw_programs_build(std::string& error);
const HwDrawProgram& hw_put_program();
const HwDrawProgram& hw_triangle_program();
const HwAlphaProgram& hw_alpha_program();
