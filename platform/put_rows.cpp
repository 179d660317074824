// The row loops' entries: the instruction set is chosen here, once, and the
// loops (row_lanes.h) run four pixels at a time with SSE2 where the
// processor lacks AVX2 (put_rows_avx2.cpp), one at a time without SSE2.
#include "put_rows.h"

#include <cstring>
#include <vector>

#include "pixel_blend.h"
#include "row_lanes.h"
#include "row_loops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)

// Lane type for SSE2: four pixels in one 128-bit register.
struct Sse2 {
    using V = __m128i;
    static constexpr std::size_t width = 4;

    static V alpha_bits() { return _mm_set1_epi32(static_cast<int>(0xFF000000u)); }
    // All ones in each lane whose alpha byte is 0, zero in the others.
    static V clear_mask(V v) { return _mm_cmpeq_epi32(_mm_and_si128(v, alpha_bits()), _mm_setzero_si128()); }

    static V load(const std::uint32_t* s) { return _mm_loadu_si128(reinterpret_cast<const V*>(s)); }
    // Shuffle 0x1B orders the lanes 3, 2, 1, 0.
    static V load_reversed(const std::uint32_t* s) { return _mm_shuffle_epi32(load(s), 0x1B); }
    static V gather(const std::uint32_t* s, const std::int32_t* idx) {
        // _mm_set_epi32 takes the highest lane first, so idx[0] lands in lane 0.
        return _mm_set_epi32(static_cast<int>(s[idx[3]]), static_cast<int>(s[idx[2]]), static_cast<int>(s[idx[1]]),
                             static_cast<int>(s[idx[0]]));
    }
    static V both(V a, V b) { return _mm_and_si128(a, b); }
    static V either(V a, V b) { return _mm_or_si128(a, b); }
    static bool all_opaque(V v) {
        // movemask gives one bit per byte, so 0xFFFF means that all four lanes had alpha 255.
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, alpha_bits()), alpha_bits())) == 0xFFFF;
    }
    static bool all_clear(V v) { return _mm_movemask_epi8(clear_mask(v)) == 0xFFFF; }
    static void store(std::uint32_t* d, V v) { _mm_storeu_si128(reinterpret_cast<V*>(d), v); }

    // Two pixels widened to 16-bit channels: (s * a + d * (255 - a)) / 255,
    // rounded as blend_onto_opaque does.
    static V mix_two(V s, V d) {
        // Shuffle 0xFF copies word 3 of each pixel, its alpha, into all four of that pixel's
        // channel words. The sum s*a + d*(255-a) + 128 is at most 65153, so it never wraps in 16
        // bits.
        const V a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const V inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
        V x = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inv));
        x = _mm_add_epi16(x, _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    }

    static V blend_onto_opaque(V s, V d) {
        const V zero = _mm_setzero_si128();
        const V lo = mix_two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const V hi = mix_two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        // Packing cannot saturate because every channel is at most 255. Over an opaque destination
        // the result is opaque, so the mixed alpha is replaced by 255.
        return _mm_or_si128(_mm_packus_epi16(lo, hi), alpha_bits());
    }

    // An all-opaque group is stored outright and an all-clear group is skipped. The vector mix
    // runs only over four opaque destination pixels; any other group goes pixel by pixel through
    // put_one, which handles translucent destinations.
    static void blend(std::uint32_t* d, V s) {
        if (all_opaque(s)) {
            store(d, s);
            return;
        }
        if (all_clear(s)) return;
        const V under = load(d);
        if (all_opaque(under)) {
            store(d, blend_onto_opaque(s, under));
            return;
        }
        alignas(16) std::uint32_t p[4];
        _mm_store_si128(reinterpret_cast<V*>(p), s);
        for (int k = 0; k < 4; ++k) put_one<RowMode::blend>(d[k], p[k]);
    }

    static V onto_clear(V s) { return _mm_andnot_si128(clear_mask(s), s); }
    // Visible lanes keep their colour and take alpha a from bits 24..31. Lanes with alpha 0 stay
    // as they are, as faded_one leaves them.
    static V faded(V s, std::uint32_t a) {
        const V clear = clear_mask(s);
        const V changed = _mm_or_si128(_mm_andnot_si128(alpha_bits(), s), _mm_set1_epi32(static_cast<int>(a)));
        return _mm_or_si128(_mm_and_si128(clear, s), _mm_andnot_si128(clear, changed));
    }
};

using Lanes = Sse2;

#else

// Lane type used without SSE2: one pixel per lane, so the reversed load is just the load.
struct OneLane {
    using V = std::uint32_t;
    static constexpr std::size_t width = 1;

    static V load(const std::uint32_t* s) { return *s; }
    static V load_reversed(const std::uint32_t* s) { return *s; }
    static V gather(const std::uint32_t* s, const std::int32_t* idx) { return s[*idx]; }
    static V both(V a, V b) { return a & b; }
    static V either(V a, V b) { return a | b; }
    static bool all_opaque(V v) { return (v >> 24) == 255; }
    static bool all_clear(V v) { return (v >> 24) == 0; }
    static void store(std::uint32_t* d, V v) { *d = v; }
    static void blend(std::uint32_t* d, V v) { put_one<RowMode::blend>(*d, v); }
    static V onto_clear(V v) { return (v >> 24) != 0 ? v : 0u; }
    static V faded(V v, std::uint32_t a) { return faded_one(v, a); }
};

using Lanes = OneLane;

#endif

// These loops have no windowed loop, no window planner and no index filler. Callers fall back to
// gathering and to the scalar index loop.
constexpr RowLoops own_loops = row_loops_over<Lanes>(nullptr, nullptr, nullptr);

const RowLoops* loops_for(bool avx2) {
    const RowLoops* wide = avx2 ? avx2_row_loops() : nullptr;
    // AVX2 loops are taken only when asked for and when avx2_row_loops returns them; otherwise the
    // SSE2 or one-lane loops are used.
    return wide != nullptr ? wide : &own_loops;
}

const RowLoops* loops = loops_for(true);

}  // namespace

void put_rows_use_avx2(bool on) { loops = loops_for(on); }

void put_row_contiguous(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode) {
    put_rows_contiguous({d, 0, s, 0, 1}, n, mode);
}

void put_row_reversed(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode) {
    loops->reversed(mode, {d, 0, s, 0, 1}, n);
}

void put_rows_contiguous(const RowSteps& rows, std::size_t n, RowMode mode) {
    // Only copy is done here. memmove also allows the source and destination rows to overlap.
    if (mode != RowMode::copy) return loops->contiguous(mode, rows, n);
    // An empty row may come with null pointers, which memmove never takes.
    if (n == 0) return;
    for (std::size_t r = 0; r < rows.rows; ++r) {
        std::memmove(rows.d + static_cast<std::ptrdiff_t>(r) * rows.d_step,
                     rows.s + static_cast<std::ptrdiff_t>(r) * rows.s_step, n * sizeof *rows.d);
    }
}

void put_rows_reversed(const RowSteps& rows, std::size_t n, RowMode mode) { loops->reversed(mode, rows, n); }

void put_row_gather(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* cols, std::size_t n,
                    RowMode mode, std::int32_t alpha) {
    loops->gather(mode, d, s, cols, n, alpha);
}

// The table lives in storage of this thread and is overwritten by the next call from the same
// thread. When the loops have no planner, the windows stay null, which put_row_columns takes to
// mean gathering.
const ColumnWindows& plan_column_windows(const std::int32_t* cols, std::size_t count, std::size_t readable) {
    thread_local std::vector<std::int32_t> windows, offsets;
    thread_local ColumnWindows table;
    table = {cols, nullptr, nullptr};
    if (loops->plan_windows == nullptr) return table;
    // One window per group of eight: count 20 reserves 3, and the planner fills the whole groups.
    // Both buffers only ever grow.
    if (windows.size() < count / 8 + 1) windows.resize(count / 8 + 1);
    if (offsets.size() < count) offsets.resize(count);
    loops->plan_windows(cols, count, readable, windows.data(), offsets.data());
    table = {cols, windows.data(), offsets.data()};
    return table;
}

void put_row_columns(std::uint32_t* d, const std::uint32_t* s, const ColumnWindows& table, std::size_t k0,
                     std::size_t n, RowMode mode) {
    // No windows: the columns are gathered from cols + k0 with alpha -1, which leaves each pixel's
    // alpha as it is.
    if (table.windows == nullptr) return loops->gather(mode, d, s, table.cols + k0, n, -1);
    loops->windows(mode, d, s, table, k0, n);
}

void fill_source_indices(std::int32_t* idx, std::size_t n, std::int64_t pu, std::int64_t pv, std::int64_t su,
                         std::int64_t sv, std::int32_t width) {
    // Positions are 32.32 fixed point. The AVX2 filler does whole groups of eight and returns how
    // many it did, and this loop finishes the rest. For example, pu = 3.5, su = 0.5, pv = 2.0, sv
    // = 0 and width 100 give 203, then 204.
    std::size_t k = loops->fill_indices != nullptr ? loops->fill_indices(idx, n, pu, pv, su, sv, width) : 0;
    for (; k < n; ++k) {
        const std::int64_t u = pu + static_cast<std::int64_t>(k) * su, v = pv + static_cast<std::int64_t>(k) * sv;
        idx[k] = static_cast<std::int32_t>((v >> 32) * width + (u >> 32));
    }
}

// Sixteen pixels per pass as four unaligned stores, then four at a time, then one by one. For
// example, n = 21 takes one pass of sixteen, one of four and one single pixel.
void fill_row(std::uint32_t* d, std::size_t n, std::uint32_t colour) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(colour));
    for (; i + 16 <= n; i += 16) {
        Sse2::store(d + i, v);
        Sse2::store(d + i + 4, v);
        Sse2::store(d + i + 8, v);
        Sse2::store(d + i + 12, v);
    }
    for (; i + 4 <= n; i += 4) Sse2::store(d + i, v);
#endif
    for (; i < n; ++i) d[i] = colour;
}
