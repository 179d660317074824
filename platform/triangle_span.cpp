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

std::uint32_t* pixel_scratch(i64 n) {
    thread_local std::vector<std::uint32_t> v;
    return scratch(v, n);
}

// Unscaled along the row: runs of consecutive source pixels.
void copy_runs(const std::uint32_t* srow, i64 width, i64 iu, std::uint32_t* d, i64 n, bool blend) {
    while (n > 0) {
        const i64 run = std::min(n, width - iu);
        put_row_contiguous(d, srow + iu, static_cast<std::size_t>(run), blend);
        d += run;
        n -= run;
        iu = 0;
    }
}

// The alpha stand-in: the gathered pixels with their alpha replaced.
void put_faded(std::uint32_t* d, const std::uint32_t* base, const std::int32_t* idx, i64 n, bool blend,
               std::int32_t alpha) {
    std::uint32_t* px = pixel_scratch(n);
    const std::uint32_t a = static_cast<std::uint32_t>(alpha) << 24;
    for (i64 k = 0; k < n; ++k) {
        const std::uint32_t p = base[idx[k]];
        px[k] = (p >> 24) != 0 ? (p & 0x00FFFFFFu) | a : p;
    }
    put_row_contiguous(d, px, static_cast<std::size_t>(n), blend);
}

}  // namespace

void draw_triangle_span(const RtImage& src, std::uint32_t* d, i64 n, const SpanSource& at, bool blend,
                        std::int32_t alpha) {
    const i64 width = src.width, height = src.height;
    AxisWalk u(at.u, at.du, width), v(at.v, at.dv, height);
    std::int32_t* idx = index_scratch(n);
    const std::uint32_t* base = src.pixels.data();
    if (at.dv == 0.0) {
        const std::uint32_t* srow = base + v.index() * width;
        if (alpha < 0 && at.du == 1.0) {
            copy_runs(srow, width, u.index(), d, n, blend);
            return;
        }
        for (i64 k = 0; k < n; ++k, u.advance()) idx[k] = static_cast<std::int32_t>(u.index());
        if (alpha < 0) {
            put_row_gather(d, srow, idx, static_cast<std::size_t>(n), blend);
        } else {
            put_faded(d, srow, idx, n, blend, alpha);
        }
        return;
    }
    for (i64 k = 0; k < n; ++k, u.advance(), v.advance()) {
        idx[k] = static_cast<std::int32_t>(v.index() * width + u.index());
    }
    if (alpha < 0) {
        put_row_gather(d, base, idx, static_cast<std::size_t>(n), blend);
    } else {
        put_faded(d, base, idx, n, blend, alpha);
    }
}
