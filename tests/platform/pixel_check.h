#pragma once
// Pictures for drawing tests: tagged ones, whose opaque pixels name their
// own position so a copy shows where each pixel came from, and plain fills.
#include <algorithm>
#include <cstdint>

#include "rt_image.h"

namespace pixel_check {

inline std::uint32_t tag(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(y) << 12 | static_cast<std::uint32_t>(x);
}
inline int tag_x(std::uint32_t p) { return static_cast<int>(p & 0xFFFu); }
inline int tag_y(std::uint32_t p) { return static_cast<int>((p >> 12) & 0xFFFu); }

inline rt_image tagged_image(int w, int h) {
    const rt_image img = rt_new_image(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rt_image_pixels(img)[y * w + x] = tag(x, y);
    return img;
}

inline rt_image filled_image(int w, int h, std::uint32_t colour) {
    const rt_image img = rt_new_image(w, h, 32);
    std::fill(rt_image_pixels(img), rt_image_pixels(img) + w * h, colour);
    return img;
}

inline std::uint32_t pixel(rt_image img, int x, int y) { return rt_image_pixels(img)[y * rt_get_image_width(img) + x]; }

}  // namespace pixel_check
