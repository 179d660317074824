#pragma once
// Pictures drawn by both sides of a benchmark: our image and pixman's twin
// of it, which stores its colours premultiplied.
#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rt_image.h"

inline std::uint32_t premultiplied(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    const auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul((p >> 16) & 255) << 16 | mul((p >> 8) & 255) << 8 | mul(p & 255);
}

// The twin's pixels live in `pm`; the owner unrefs `px`.
struct Picture {
    rt_image image = 0;
    int w = 0, h = 0;
    std::vector<std::uint32_t> pm;
    pixman_image_t* px = nullptr;
};

// Sampled nearest, as our drawing does.
template <class F>
Picture make_picture(int w, int h, F pixel) {
    Picture p;
    p.w = w;
    p.h = h;
    p.image = rt_new_image(w, h, 32);
    p.pm.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = pixel(x, y);
            rt_image_pixels(p.image)[y * w + x] = c;
            p.pm[static_cast<std::size_t>(y) * w + x] = premultiplied(c);
        }
    p.px = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, p.pm.data(), w * 4);
    pixman_image_set_filter(p.px, PIXMAN_FILTER_NEAREST, nullptr, 0);
    return p;
}
