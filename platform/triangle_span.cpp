// Row spans of rt_map_triangle. Source positions step in 32.32 fixed point
// and stay wrapped into the source image as they go, so no pixel pays for
// a division. Spans then reuse the row loops of rt_put_image: a span that
// walks its source row one to one (an unscaled band or sprite) is copied in
// runs between wrap points, any other span gathers its pixels.
#include "triangle_span.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "put_rows.h"

namespace {

using i64 = std::int64_t;
constexpr i64 one = i64{1} << 32;
constexpr i64 half = one / 2;

// One source axis: the position of the current pixel, kept where it rounds
// to an index 0..size-1.
struct AxisWalk {
    i64 pos, step, span;
    bool big_step;

    AxisWalk(double start, double per_pixel, i64 size)
        : pos(std::llround(start * 4294967296.0)),
          step(std::llround(per_pixel * 4294967296.0)),
          span(size * one),
          big_step(step >= span || -step >= span) {
        wrap_any();
    }
    i64 index() const { return (pos + half) >> 32; }
    void wrap_any() {
        i64 k = (pos + half) % span;
        if (k < 0) k += span;
        pos = k - half;
    }
    void advance() {
        pos += step;
        if (big_step) {
            wrap_any();
        } else if (pos >= span - half) {
            pos -= span;
        } else if (pos < -half) {
            pos += span;
        }
    }
};

template <class T>
T* scratch(std::vector<T>& v, i64 n) {
    if (static_cast<i64>(v.size()) < n) v.resize(static_cast<std::size_t>(n));
    return v.data();
}

std::int32_t* index_scratch(i64 n) {
    thread_local std::vector<std::int32_t> v;
    return scratch(v, n);
}

std::int32_t* column_scratch(i64 n) {
    thread_local std::vector<std::int32_t> v;
    return scratch(v, n);
}

// Unscaled along the row: runs of consecutive source pixels.
void copy_runs(const std::uint32_t* srow, i64 width, i64 iu, std::uint32_t* d, i64 n, bool blend) {
    while (n > 0) {
        const i64 run = std::min(n, width - iu);
        put_row_contiguous(d, srow + iu, static_cast<std::size_t>(run), row_mode(blend));
        d += run;
        n -= run;
        iu = 0;
    }
}

// A turned sprite samples inside its sheet: when both ends of the span do,
// every pixel between does, and no wrap needs testing.
bool fill_inside(std::int32_t* idx, i64 n, double u0, double v0, double du, double dv, i64 width, i64 height) {
    const i64 u = std::llround(u0 * 4294967296.0), v = std::llround(v0 * 4294967296.0);
    const i64 su = std::llround(du * 4294967296.0), sv = std::llround(dv * 4294967296.0);
    const i64 last = n - 1;
    if ((std::fabs(du) + std::fabs(dv)) * static_cast<double>(last) >= 1073741824.0) return false;
    const auto inside = [](i64 pos, i64 size) { return pos >= -half && pos < size * one - half; };
    if (!inside(u, width) || !inside(v, height) || !inside(u + su * last, width) || !inside(v + sv * last, height)) {
        return false;
    }
    fill_source_indices(idx, static_cast<std::size_t>(n), u + half, v + half, su, sv, static_cast<std::int32_t>(width));
    return true;
}

i64 wrapped_index(double c, i64 size) { return AxisWalk(c, 0.0, size).index(); }

// A sliver of a triangle can map one destination pixel onto a huge source
// step; beyond this one fixed point would overflow, and spans step in
// doubles instead.
constexpr double steepest = 1 << 16;

bool steep(const SourceMap& m) {
    return !(std::fabs(m.ux) < steepest && std::fabs(m.vx) < steepest && std::fabs(m.uy) < steepest &&
             std::fabs(m.vy) < steepest);
}

i64 wrap_double(double c, i64 size) {
    double r = std::fmod(std::floor(c + 0.5), static_cast<double>(size));
    if (r < 0) r += static_cast<double>(size);
    return std::isfinite(r) ? static_cast<i64>(r) : 0;
}

void fill_steep(std::int32_t* idx, i64 n, double u0, double v0, double du, double dv, i64 width, i64 height) {
    for (i64 k = 0; k < n; ++k) {
        const double kk = static_cast<double>(k);
        const i64 iu = wrap_double(u0 + du * kk, width), iv = wrap_double(v0 + dv * kk, height);
        idx[k] = static_cast<std::int32_t>(iv * width + iu);
    }
}

}  // namespace

SpanSampler make_span_sampler(const RtImage& src, const SourceMap& map, std::int32_t alpha, i64 x_lo, i64 x_hi) {
    SpanSampler s;
    s.src = &src;
    s.map = map;
    s.alpha = alpha;
    s.steep = steep(map);
    s.upright = map.uy == 0.0 && map.vx == 0.0 && !s.steep;
    if (!s.upright || x_lo > x_hi) return s;
    const i64 n = x_hi - x_lo + 1;
    std::int32_t* cols = column_scratch(n);
    AxisWalk u(map.au + map.ux * (static_cast<double>(x_lo) - map.ax), map.ux, src.width);
    for (i64 k = 0; k < n; ++k, u.advance()) cols[k] = static_cast<std::int32_t>(u.index());
    s.first_column = x_lo;
    s.columns = cols;
    if (alpha < 0) {
        s.windows = &plan_column_windows(cols, static_cast<std::size_t>(n), static_cast<std::size_t>(src.width));
    }
    return s;
}

void draw_span(const SpanSampler& s, std::uint32_t* d, i64 x0, i64 y, i64 n, bool blend) {
    const RtImage& src = *s.src;
    const SourceMap& m = s.map;
    const double dx = static_cast<double>(x0) - m.ax, dy = static_cast<double>(y) - m.ay;
    if (s.upright) {
        const i64 iv = wrapped_index(m.av + m.vy * dy, src.height);
        const std::uint32_t* srow = src.pixels.data() + iv * src.width;
        const std::int32_t* cols = s.columns + (x0 - s.first_column);
        if (s.alpha < 0 && m.ux == 1.0) {
            copy_runs(srow, src.width, cols[0], d, n, blend);
        } else if (s.windows != nullptr) {
            put_row_columns(d, srow, *s.windows, static_cast<std::size_t>(x0 - s.first_column),
                            static_cast<std::size_t>(n), row_mode(blend));
        } else {
            put_row_gather(d, srow, cols, static_cast<std::size_t>(n), row_mode(blend), s.alpha);
        }
        return;
    }
    const double u0 = m.au + m.ux * dx + m.uy * dy, v0 = m.av + m.vx * dx + m.vy * dy;
    std::int32_t* idx = index_scratch(n);
    if (s.steep) {
        fill_steep(idx, n, u0, v0, m.ux, m.vx, src.width, src.height);
    } else if (!fill_inside(idx, n, u0, v0, m.ux, m.vx, src.width, src.height)) {
        AxisWalk u(u0, m.ux, src.width), v(v0, m.vx, src.height);
        for (i64 k = 0; k < n; ++k, u.advance(), v.advance()) {
            idx[k] = static_cast<std::int32_t>(v.index() * src.width + u.index());
        }
    }
    put_row_gather(d, src.pixels.data(), idx, static_cast<std::size_t>(n), row_mode(blend), s.alpha);
}
