#pragma once
// Inside the platform: the source side of rt_map_triangle, drawing one row
// span at a time.
#include <cstdint>

#include "image_store.h"
#include "put_rows.h"

// The source position of destination pixel (x, y), an affine function:
// u = au + ux (x - ax) + uy (y - ay), and likewise v.
struct SourceMap {
    double ax, ay, au, av;
    double ux, uy, vx, vy;
};

// What a triangle's spans share. When the mapping is not turned (u follows
// x only and v follows y only, as for bands and unturned sprites) the
// source column of every destination column is worked out once here.
struct SpanSampler {
    const RtImage* src = nullptr;
    SourceMap map{};
    std::int32_t alpha = -1;  // 0..255: stands in for every visible pixel's alpha
    bool upright = false;
    bool steep = false;  // a source step too large for fixed point
    std::int64_t first_column = 0;  // the table's first destination column
    const std::int32_t* columns = nullptr;
    const ColumnWindows* windows = nullptr;  // the columns prepared for the row loops
};

// Prepares the spans of one triangle whose pixels lie in destination
// columns x_lo..x_hi.
SpanSampler make_span_sampler(const RtImage& src, const SourceMap& map, std::int32_t alpha, std::int64_t x_lo,
                              std::int64_t x_hi);

// Draws destination pixels x0..x0 + n - 1 of row y (n >= 1) starting at d,
// each taking the source pixel nearest its source position, both
// coordinates wrapped into the source image.
void draw_span(const SpanSampler& s, std::uint32_t* d, std::int64_t x0, std::int64_t y, std::int64_t n, bool blend);
