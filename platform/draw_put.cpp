// rt_put_image: a source rectangle scaled onto a destination rectangle.
//
// Each axis maps on its own. Counting steps from the first corner toward the
// second, destination step i (of D) takes source step
// floor((2i + 1) * S / (2D)) (of S): the source pixel under the centre of the
// destination pixel. A corner pair given in falling order walks backward,
// which mirrors that axis. Destination pixels outside the destination image,
// and those whose source pixel lies outside the source image, are left
// alone: a source rectangle reaching past its image thus shrinks the drawn
// area in proportion, and one wholly outside draws nothing.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "clip_steps.h"
#include "hw_queue.h"
#include "image_store.h"
#include "put_rows.h"
#include "rt_draw.h"

namespace {

using i64 = std::int64_t;
using i128 = __int128;

template <class T>
T ceil_div(T a, T b) {
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// Lengths below 2^30 keep every product of the mapping inside 64 bits,
// where division is cheap; longer ones (up to 2^32) need 128.
constexpr i64 short_length = i64{1} << 30;

bool fits_64_bits(i64 s_len, i64 d_len) { return s_len < short_length && d_len < short_length; }

// Source step of destination step i and its remainder, worked out in T.
template <class T>
i64 step_in(i64 i, i64 s_len, i64 d_len, i64& rem) {
    const T num = (2 * static_cast<T>(i) + 1) * s_len;
    rem = static_cast<i64>(num % (2 * static_cast<T>(d_len)));
    return static_cast<i64>(num / (2 * static_cast<T>(d_len)));
}

// One axis of the mapping, clipped to both images.
struct AxisMap {
    i64 d1, d_dir;  // first destination corner, +1 or -1
    i64 s1, s_dir;  // first source corner, +1 or -1
    i64 d_len, s_len;  // pixels covered, corners included
    i64 i_lo, i_hi;  // visible steps; none when i_lo > i_hi

    // Source step of destination step i, and the remainder that lets the
    // next steps follow by addition.
    i64 source_step(i64 i, i64& rem) const {
        return fits_64_bits(s_len, d_len) ? step_in<i64>(i, s_len, d_len, rem) : step_in<i128>(i, s_len, d_len, rem);
    }
};

// Narrows the steps lo..hi to those whose source step lands in j_lo..j_hi
// (the source step rises with i), worked out in T.
template <class T>
void keep_steps_landing(AxisMap& m, i64 lo, i64 hi, i64 j_lo, i64 j_hi) {
    const T two_s = 2 * static_cast<T>(m.s_len), two_d = 2 * static_cast<T>(m.d_len);
    const T first = ceil_div<T>(two_d * j_lo - m.s_len, two_s);
    const T last = ceil_div<T>(two_d * (j_hi + 1) - m.s_len, two_s) - 1;
    m.i_lo = static_cast<i64>(std::max<T>(lo, first));
    m.i_hi = static_cast<i64>(std::min<T>(hi, last));
}

AxisMap map_axis(i64 d1, i64 d2, i64 d_size, i64 s1, i64 s2, i64 s_size) {
    AxisMap m{d1, d2 < d1 ? -1 : 1, s1, s2 < s1 ? -1 : 1, 0, 0, 0, 0};
    m.d_len = (d2 - d1) * m.d_dir + 1;
    m.s_len = (s2 - s1) * m.s_dir + 1;
    // Steps whose destination pixel is inside the destination image, and
    // source steps inside the source image, j_lo..j_hi.
    i64 lo = 0, hi = m.d_len - 1;
    clip_steps(d1, m.d_dir, d_size, lo, hi);
    i64 j_lo = 0, j_hi = m.s_len - 1;
    clip_steps(s1, m.s_dir, s_size, j_lo, j_hi);
    if (j_lo > j_hi || lo > hi) {
        m.i_lo = 1;
        m.i_hi = 0;
        return m;
    }
    if (fits_64_bits(m.s_len, m.d_len)) {
        keep_steps_landing<i64>(m, lo, hi, j_lo, j_hi);
    } else {
        keep_steps_landing<i128>(m, lo, hi, j_lo, j_hi);
    }
    return m;
}

// Source coordinates of the visible destination pixels, indexed from the
// leftmost (lowest) one.
void fill_source_coords(const AxisMap& m, std::int32_t* out) {
    i64 rem = 0;
    i64 j = m.source_step(m.i_lo, rem);
    const i64 two_d = 2 * m.d_len, step_q = 2 * m.s_len / two_d, step_r = 2 * m.s_len % two_d;
    const i64 first_d = m.d_dir > 0 ? m.d1 + m.i_lo : m.d1 - m.i_hi;
    for (i64 i = m.i_lo; i <= m.i_hi; ++i) {
        out[m.d1 + m.d_dir * i - first_d] = static_cast<std::int32_t>(m.s1 + m.s_dir * j);
        j += step_q;
        rem += step_r;
        if (rem >= two_d) {
            rem -= two_d;
            ++j;
        }
    }
}

// Scratch for the column map; grows to the widest destination once.
std::vector<std::int32_t>& column_scratch(std::size_t n) {
    thread_local std::vector<std::int32_t> cols;
    if (cols.size() < n) cols.resize(n);
    return cols;
}

void put_pixels(const RtImage& src, RtImage& dst, const AxisMap& mx, const AxisMap& my, RowMode mode) {
    const std::size_t width = static_cast<std::size_t>(mx.i_hi - mx.i_lo + 1);
    const i64 left = mx.d_dir > 0 ? mx.d1 + mx.i_lo : mx.d1 - mx.i_hi;
    const bool one_to_one = mx.s_len == mx.d_len;
    const bool straight = one_to_one && mx.s_dir == mx.d_dir, mirrored = one_to_one && !straight;
    if (one_to_one && my.s_len == my.d_len) {
        // One to one both ways: source step i is step i, and the rows follow
        // by fixed steps.
        const i64 sx = mx.s1 + mx.s_dir * (mx.d_dir > 0 ? mx.i_lo : mx.i_hi);
        const i64 sy = my.s1 + my.s_dir * my.i_lo, dy = my.d1 + my.d_dir * my.i_lo;
        const RowSteps rows{dst.pixels.data() + dy * dst.width + left, my.d_dir * dst.width,
                            src.pixels.data() + sy * src.width + sx, my.s_dir * src.width,
                            static_cast<std::size_t>(my.i_hi - my.i_lo + 1)};
        if (straight) {
            put_rows_contiguous(rows, width, mode);
        } else {
            put_rows_reversed(rows, width, mode);
        }
        return;
    }
    std::vector<std::int32_t>& cols = column_scratch(width);
    fill_source_coords(mx, cols.data());
    const ColumnWindows& columns = plan_column_windows(cols.data(), width, static_cast<std::size_t>(src.width));

    i64 rem = 0;
    i64 j = my.source_step(my.i_lo, rem);
    const i64 two_d = 2 * my.d_len, step_q = 2 * my.s_len / two_d, step_r = 2 * my.s_len % two_d;
    for (i64 i = my.i_lo; i <= my.i_hi; ++i) {
        const i64 sy = my.s1 + my.s_dir * j, dy = my.d1 + my.d_dir * i;
        const std::uint32_t* srow = src.pixels.data() + sy * src.width;
        std::uint32_t* drow = dst.pixels.data() + dy * dst.width + left;
        if (straight) {
            put_row_contiguous(drow, srow + cols[0], width, mode);
        } else if (mirrored) {
            put_row_reversed(drow, srow + cols[0], width, mode);
        } else {
            put_row_columns(drow, srow, columns, 0, width, mode);
        }
        j += step_q;
        rem += step_r;
        if (rem >= two_d) {
            rem -= two_d;
            ++j;
        }
    }
}

}  // namespace

void rt_put_image(std::int32_t dx1, std::int32_t dy1, std::int32_t dx2, std::int32_t dy2, rt_image source,
                  rt_image dest, std::int32_t sx1, std::int32_t sy1, std::int32_t sx2, std::int32_t sy2, bool smooth,
                  rt_where where) {
    const RtImage* src = rt_image_checked(source, where);
    if (src == nullptr) return;
    RtImage* dst = dest == 0 ? rt_dest() : rt_image_checked(dest, where);
    if (dst == nullptr) {
        if (dest == 0) rt_error(rt_err_invalid_handle, where);
        return;
    }
    // Smoothing belongs to hardware images, drawn on the display side.
    if ((src->mode == rt_mode_hardware || dst->mode == rt_mode_hardware) &&
        hw_put_image(*src, *dst, {dx1, dy1, dx2, dy2}, {sx1, sy1, sx2, sy2}, smooth)) {
        return;
    }
    // Blending onto a destination known to be transparent black (the
    // screen between frames) keeps the source pixels: a copy.
    const RowMode mode = !dst->blend ? RowMode::copy : dst->all_clear ? RowMode::onto_clear : RowMode::blend;
    rt_image_changed(*dst);
    const AxisMap mx = map_axis(dx1, dx2, dst->width, sx1, sx2, src->width);
    if (mx.i_lo > mx.i_hi) return;
    const AxisMap my = map_axis(dy1, dy2, dst->height, sy1, sy2, src->height);
    if (my.i_lo > my.i_hi) return;
    put_pixels(*src, *dst, mx, my, mode);
}

void rt_put_image_at(std::int32_t dx, std::int32_t dy, rt_image source, rt_image dest, rt_where where) {
    const RtImage* src = rt_image_checked(source, where);
    if (src == nullptr) return;
    const i64 dx2 = static_cast<i64>(dx) + src->width - 1, dy2 = static_cast<i64>(dy) + src->height - 1;
    // A far corner past the coordinate range lies off every image anyway.
    const auto limit = [](i64 v) { return static_cast<std::int32_t>(std::min<i64>(v, INT32_MAX)); };
    rt_put_image(dx, dy, limit(dx2), limit(dy2), source, dest, 0, 0, src->width - 1, src->height - 1, false, where);
}
