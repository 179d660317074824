#pragma once
// Inside the platform: one row span of a textured triangle.
#include <cstdint>

#include "image_store.h"

// Where a span samples its source: the source position (u, v) of its first
// pixel and the change per pixel to the right, in source pixels.
struct SpanSource {
    double u, v;
    double du, dv;
};

// Draws n pixels from d onward (n >= 1), each taking the source pixel
// nearest its source position with both coordinates wrapped into the
// source image. `alpha` 0..255 stands in for the alpha of every source
// pixel whose alpha is not 0; -1 keeps the source's alpha.
void draw_triangle_span(const RtImage& src, std::uint32_t* d, std::int64_t n, const SpanSource& at, bool blend,
                        std::int32_t alpha);
