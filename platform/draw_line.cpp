// Lines, box outlines and filled boxes, blended by the colour's alpha and
// clipped to the destination. Clipping never changes which pixels a line
// covers: a clipped line is the visible part of the same line drawn on an
// unbounded image.
#include <algorithm>
#include <cstdint>

#include "clip_steps.h"
#include "image_store.h"
#include "pixel_blend.h"
#include "rt_draw.h"

namespace {

using i64 = std::int64_t;
using i128 = __int128;

// Columns x1..x2 (x1 <= x2) of row y.
void draw_span(RtImage& img, i64 x1, i64 x2, i64 y, rt_color32 colour) {
    if (y < 0 || y >= img.height) return;
    x1 = std::max<i64>(x1, 0);
    x2 = std::min<i64>(x2, img.width - 1);
    if (x1 > x2) return;
    std::uint32_t* p = img.pixels.data() + y * img.width + x1;
    std::uint32_t* end = p + (x2 - x1 + 1);
    const std::uint32_t alpha = colour >> 24;
    if (!img.blend || alpha == 255) {
        std::fill(p, end, colour);
        return;
    }
    if (alpha == 0) return;
    for (; p != end; ++p) *p = blend_over(colour, *p);
}

// Rows y1..y2 (y1 <= y2) of column x.
void draw_column(RtImage& img, i64 x, i64 y1, i64 y2, rt_color32 colour) {
    if (x < 0 || x >= img.width) return;
    y1 = std::max<i64>(y1, 0);
    y2 = std::min<i64>(y2, img.height - 1);
    if (y1 > y2) return;
    std::uint32_t* p = img.pixels.data() + y1 * img.width + x;
    for (i64 y = y1; y <= y2; ++y, p += img.width) blend_pixel(*p, colour, img.blend);
}

// A sloped line by its major axis: step k (0..n) sits at minor offset
// floor((2 k m + n) / (2 n)), the Bresenham choice, so both end points are
// drawn and the walk can start anywhere.
void draw_sloped(RtImage& img, i64 x1, i64 y1, i64 x2, i64 y2, rt_color32 colour) {
    const i64 dx = x2 - x1, dy = y2 - y1;
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const i64 a0 = x_major ? x1 : y1, b0 = x_major ? y1 : x1;
    const i64 da = x_major ? dx : dy, db = x_major ? dy : dx;
    const i64 a_dir = da < 0 ? -1 : 1, b_dir = db < 0 ? -1 : 1;
    const i64 n = da * a_dir, m = db * b_dir;
    const i64 a_size = x_major ? img.width : img.height;
    const i64 b_size = x_major ? img.height : img.width;

    i64 k = 0, k_hi = n;
    clip_steps(a0, a_dir, a_size, k, k_hi);
    if (k > k_hi) return;
    const i128 two_n = 2 * static_cast<i128>(n);
    const i128 start = 2 * static_cast<i128>(k) * m + n;
    i64 b_off = static_cast<i64>(start / two_n);
    i64 rem = static_cast<i64>(start % two_n);
    const i64 two_n64 = 2 * n, two_m = 2 * m;
    for (; k <= k_hi; ++k) {
        const i64 a = a0 + a_dir * k, b = b0 + b_dir * b_off;
        if (b >= 0 && b < b_size) {
            const i64 x = x_major ? a : b, y = x_major ? b : a;
            blend_pixel(img.pixels[static_cast<std::size_t>(y * img.width + x)], colour, img.blend);
        } else if ((b_dir > 0) == (b >= b_size)) {
            break;  // the line has left the image for good
        }
        rem += two_m;
        if (rem >= two_n64) {
            rem -= two_n64;
            ++b_off;
        }
    }
}

void draw_line(RtImage& img, i64 x1, i64 y1, i64 x2, i64 y2, rt_color32 colour) {
    if (y1 == y2) return draw_span(img, std::min(x1, x2), std::max(x1, x2), y1, colour);
    if (x1 == x2) return draw_column(img, x1, std::min(y1, y2), std::max(y1, y2), colour);
    draw_sloped(img, x1, y1, x2, y2, colour);
}

// Each pixel of the outline once, so a translucent colour is even.
void draw_outline(RtImage& img, i64 x1, i64 y1, i64 x2, i64 y2, rt_color32 colour) {
    draw_span(img, x1, x2, y1, colour);
    if (y2 == y1) return;
    draw_span(img, x1, x2, y2, colour);
    if (y2 - y1 < 2) return;
    draw_column(img, x1, y1 + 1, y2 - 1, colour);
    if (x2 != x1) draw_column(img, x2, y1 + 1, y2 - 1, colour);
}

void draw_filled(RtImage& img, i64 x1, i64 y1, i64 x2, i64 y2, rt_color32 colour) {
    y1 = std::max<i64>(y1, 0);
    y2 = std::min<i64>(y2, img.height - 1);
    for (i64 y = y1; y <= y2; ++y) draw_span(img, x1, x2, y, colour);
}

}  // namespace

void rt_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, rt_color32 colour, RtLineMode mode,
             rt_where where) {
    RtImage* img = rt_dest();
    if (img == nullptr) return rt_error(rt_err_invalid_handle, where);
    switch (mode) {
        case RtLineMode::line:
            return draw_line(*img, x1, y1, x2, y2, colour);
        case RtLineMode::box:
            return draw_outline(*img, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour);
        case RtLineMode::filled_box:
            return draw_filled(*img, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour);
    }
    rt_error(rt_err_illegal_function_call, where);
}
