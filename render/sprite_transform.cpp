// Two textured triangles per frame, so any rotation and scale come out of
// the same two calls.
//
// Fading rewrites the sheet: the frame is drawn with every pixel that has
// any alpha at the part's alpha, and afterwards every such pixel of the
// whole sheet is opaque, for good. The same picture comes from normalising
// the sheet first (a read-only pass once it is normalised) and drawing
// with the alpha stood in, instead of rewriting the sheet twice per part.
#include "render/sprite_transform.h"

#include <array>
#include <cmath>

#include "platform/rt_alpha.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "platform/rt_triangle.h"
#include "shell/shared_state.h"

namespace {

constexpr double degrees_per_radian = 57.2957795131;
constexpr rt_color32 any_alpha_low = rt_make_rgba32(0, 0, 0, 1);
constexpr rt_color32 any_alpha_high = rt_make_rgba32(255, 255, 255, 255);

struct Corners {
    std::array<float, 4> x, y;  // top left, bottom left, bottom right, top right
};

// Each corner ends at the scaled, rotated frame whose bottom middle is
// (x, y) scaled away from the pivot.
Corners place_corners(std::int32_t x, std::int32_t y, std::int32_t fw, std::int32_t fh, float scale, float rotation) {
    const float hw = fw / 2.0f, hh = fh / 2.0f;
    Corners c{{-hw, -hw, hw, hw}, {-hh, hh, hh, -hh}};
    const double phi = -rotation / degrees_per_radian;
    const float sn = static_cast<float>(std::sin(phi)), cs = static_cast<float>(std::cos(phi));
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    for (std::size_t k = 0; k < 4; ++k) {
        const float nx = static_cast<float>(rt_round(fx + scale * (cs * c.x[k] + sn * c.y[k])));
        const float ny = static_cast<float>(rt_round(fy + scale * (cs * c.y[k] - sn * c.x[k])));
        c.y[k] = (ny - scale * static_cast<float>(fh) * 0.5f) + (fy - pivot_y) * (scale - 1.0f);
        c.x[k] = nx + (fx - pivot_x) * (scale - 1.0f);
    }
    return c;
}

}  // namespace

void draw_sprite_transformed(std::int32_t x, std::int32_t y, std::int16_t facing, std::int32_t sheet,
                             std::int32_t frame, float scale, float rotation, float alpha) {
    const SpriteSheet& s = rt_at(sprite_sheets, sheet);
    const std::int32_t fw = s.frame_width, fh = s.frame_height;
    const Corners c = place_corners(x, y, fw, fh, scale, rotation);

    // The right and bottom points are pulled in by one pixel, so an
    // unturned frame covers exactly fw x fh pixels, like the plain copy.
    const float d0x = c.x[0], d0y = c.y[0], d1x = c.x[1], d1y = c.y[1] - 1.0f;
    const float d2x = c.x[2] - 1.0f, d2y = c.y[2] - 1.0f, d3x = c.x[3] - 1.0f, d3y = c.y[3];
    const float sl = static_cast<float>((frame - 1) * fw), sr = static_cast<float>(frame * fw - 1);
    const float b = static_cast<float>(fh - 1);
    const bool as_authored = facing == Facing::right;
    const float near = as_authored ? sl : sr, far = as_authored ? sr : sl;
    const RtTriangle first_source{near, 0.0f, near, b, far, b}, second_source{near, 0.0f, far, 0.0f, far, b};
    const RtTriangle first_dest{d0x, d0y, d1x, d1y, d2x, d2y}, second_dest{d0x, d0y, d3x, d3y, d2x, d2y};
    const rt_image canvas = layers[0].image;

    if (alpha == 0.0f) {
        rt_map_triangle(0, first_source, s.image, first_dest, canvas, false);
        rt_map_triangle(0, second_source, s.image, second_dest, canvas, false);
        return;
    }
    const std::int32_t a = rt_cint32(alpha);
    if (a < 0 || a > 255) {
        // Refused (error 5): the frame keeps the sheet's own alpha, and the
        // sheet is still made opaque afterwards.
        rt_set_alpha(a, any_alpha_low, any_alpha_high, s.image);
        rt_map_triangle(0, first_source, s.image, first_dest, canvas, false);
        rt_map_triangle(0, second_source, s.image, second_dest, canvas, false);
        rt_set_alpha(255, any_alpha_low, any_alpha_high, s.image);
        return;
    }
    rt_set_alpha(255, any_alpha_low, any_alpha_high, s.image);
    rt_map_triangle_faded(0, first_source, s.image, first_dest, canvas, false, a);
    rt_map_triangle_faded(0, second_source, s.image, second_dest, canvas, false, a);
}
