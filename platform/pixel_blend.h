#pragma once
// Inside the platform: "over" compositing of one 0xAARRGGBB pixel onto
// another, both with straight (not premultiplied) alpha.
//
// Source alpha 0 leaves the destination, 255 replaces it. Otherwise the
// result alpha is sa + da * (1 - sa) and the colour is the alpha-weighted
// mix, so a soft edge drawn onto transparent pixels keeps its colour instead
// of darkening toward black. Every result is rounded to nearest.
#include <cstdint>

// round(x / 255) for 0 <= x <= 255 * 255, without a division.
constexpr std::uint32_t div255_round(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source alpha 1..254 over an opaque destination: two channels at a time.
inline std::uint32_t blend_onto_opaque(std::uint32_t s, std::uint32_t d, std::uint32_t sa) {
    const std::uint32_t da = 255 - sa;
    std::uint32_t rb = (s & 0x00FF00FFu) * sa + (d & 0x00FF00FFu) * da + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t g = ((s >> 8) & 0xFFu) * sa + ((d >> 8) & 0xFFu) * da;
    g = div255_round(g);
    return 0xFF000000u | rb | g << 8;
}

// Source alpha 1..254 over a destination that is not opaque.
inline std::uint32_t blend_onto_translucent(std::uint32_t s, std::uint32_t d, std::uint32_t sa, std::uint32_t da) {
    const std::uint32_t dw = da * (255 - sa);  // destination weight, x255
    const std::uint32_t total = sa * 255 + dw;  // 255 x result alpha, > 0
    const std::uint32_t sw = sa * 255;
    const std::uint32_t half = total / 2;
    const std::uint32_t r = (((s >> 16) & 0xFFu) * sw + ((d >> 16) & 0xFFu) * dw + half) / total;
    const std::uint32_t g = (((s >> 8) & 0xFFu) * sw + ((d >> 8) & 0xFFu) * dw + half) / total;
    const std::uint32_t b = ((s & 0xFFu) * sw + (d & 0xFFu) * dw + half) / total;
    const std::uint32_t a = (total + 127) / 255;
    return a << 24 | r << 16 | g << 8 | b;
}

inline std::uint32_t blend_over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t sa = s >> 24;
    if (sa == 255) return s;
    if (sa == 0) return d;
    const std::uint32_t da = d >> 24;
    if (da == 255) return blend_onto_opaque(s, d, sa);
    return blend_onto_translucent(s, d, sa, da);
}

// One pixel written by a drawing operation: blended unless the destination
// has blending switched off.
inline void blend_pixel(std::uint32_t& d, std::uint32_t s, bool blend) { d = blend ? blend_over(s, d) : s; }
