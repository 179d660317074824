#pragma once
// Textured triangles: a source triangle of one image mapped onto a
// destination triangle of another.
//
// Points are pixel positions and may be fractional. The source position of
// each destination pixel is interpolated linearly over the triangle (so a
// destination vertex shows exactly the source pixel at its source point)
// and rounded to the nearest source pixel; a source position outside the
// source image wraps around, so the picture repeats in both directions.
// Source alpha is blended over the destination as rt_put_image does, and
// the result is clipped to the destination image.
//
// Covered pixels: every pixel whose position lies inside the destination
// triangle or on its boundary, except on a slanted edge that has the
// triangle's inside to its left. So an axis-aligned rectangle drawn as two
// halves includes its corner pixels, and two triangles that share a slanted
// edge draw the pixels on it exactly once. A triangle of zero area draws
// nothing.
//
// Refused with error 5 ("Illegal function call"), drawing nothing: a cull
// mode other than 0, and any coordinate that is not a finite number within
// -16383..16383. An image handle that names no image raises error 258.
// `smooth` takes effect only where a hardware image is drawn on the display
// side (linear filtering); elsewhere mode 33 draws like mode 32. Source and
// destination should be different images.
#include <cstdint>

#include "rt_image.h"

struct RtTriangle {
    float x1, y1, x2, y2, x3, y3;
};

constexpr float rt_triangle_limit = 16383.0f;

void rt_map_triangle(std::int32_t cull, const RtTriangle& source, rt_image source_image, const RtTriangle& dest,
                     rt_image dest_image, bool smooth, rt_where where = rt_where::current());

// As rt_map_triangle, but every source pixel whose alpha is 1 or more is
// drawn as if its alpha were `alpha`; fully transparent pixels stay so.
// This is what rt_set_alpha(alpha, rt_make_rgba32(0, 0, 0, 1),
// rt_make_rgba32(255, 255, 255, 255), source) before the draw would show,
// without rewriting the source. An alpha outside 0..255 raises error 5.
void rt_map_triangle_faded(std::int32_t cull, const RtTriangle& source, rt_image source_image, const RtTriangle& dest,
                           rt_image dest_image, bool smooth, std::int32_t alpha,
                           rt_where where = rt_where::current());
