// The row loops eight pixels at a time, for processors with AVX2 (chosen at
// run time; put_rows.cpp keeps the SSE2 lanes for the others). Every pixel
// ends exactly as the SSE2 and scalar loops leave it: the same integer
// blend, eight lanes wide.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "pixel_blend.h"
#include "put_rows.h"
#include "row_loops.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

// Everything from here on, the shared loops included, is compiled for AVX2.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "row_lanes.h"

namespace {

struct Avx2 {
    using V = __m256i;
    static constexpr std::size_t width = 8;

    static V alpha_bits() { return _mm256_set1_epi32(static_cast<int>(0xFF000000u)); }
    static V clear_mask(V v) { return _mm256_cmpeq_epi32(_mm256_and_si256(v, alpha_bits()), _mm256_setzero_si256()); }

    static V load(const std::uint32_t* s) { return _mm256_loadu_si256(reinterpret_cast<const V*>(s)); }
    static V load_reversed(const std::uint32_t* s) {
        return _mm256_permutevar8x32_epi32(load(s), _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }
    // Plain loads: the gather instruction is slower than eight of them on
    // some processors.
    static V gather(const std::uint32_t* s, const std::int32_t* idx) {
        const auto at = [s, idx](int k) { return static_cast<int>(s[idx[k]]); };
        return _mm256_setr_epi32(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7));
    }
    static V both(V a, V b) { return _mm256_and_si256(a, b); }
    static V either(V a, V b) { return _mm256_or_si256(a, b); }
    static bool all_opaque(V v) {
        return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(v, alpha_bits()), alpha_bits())) == -1;
    }
    static bool all_clear(V v) { return _mm256_testz_si256(v, alpha_bits()) != 0; }
    static void store(std::uint32_t* d, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(d), v); }

    // Eight source pixels over eight opaque destination pixels: blue and
    // red, then green and alpha, as 16-bit pairs in each pixel's lane,
    // weighted (s * a + d * (255 - a)) and divided by 255 rounded as
    // blend_onto_opaque does ((x + 128) * 257 >> 16 is its
    // (x + 128 + (x + 128) / 256) / 256).
    static V blend_onto_opaque(V s, V d) {
        const V low_bytes = _mm256_set1_epi32(0x00FF00FF);
        const V a = _mm256_shuffle_epi8(s, _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1,
                                                            3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15,
                                                            -1));
        const V inv = _mm256_xor_si256(a, low_bytes);  // 255 - a
        const V rb = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(s, low_bytes), a),
                                      _mm256_mullo_epi16(_mm256_and_si256(d, low_bytes), inv));
        const V ga = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(s, 8), a),
                                      _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), inv));
        const V half = _mm256_set1_epi16(128), k257 = _mm256_set1_epi16(257);
        const V rb8 = _mm256_mulhi_epu16(_mm256_add_epi16(rb, half), k257);
        const V g8 = _mm256_mulhi_epu16(_mm256_add_epi16(ga, half), k257);
        return _mm256_or_si256(_mm256_or_si256(rb8, _mm256_slli_epi16(g8, 8)), alpha_bits());
    }

    static void blend(std::uint32_t* d, V s) {
        const V opaque = _mm256_cmpeq_epi32(_mm256_and_si256(s, alpha_bits()), alpha_bits());
        const int opaque_bits = _mm256_movemask_epi8(opaque);
        if (opaque_bits == -1) {
            store(d, s);
            return;
        }
        if (_mm256_movemask_epi8(_mm256_or_si256(opaque, clear_mask(s))) == -1) {
            // Only opaque and clear pixels (an edge without a soft rim):
            // each either replaces or leaves what is under it.
            if (opaque_bits != 0) store(d, _mm256_blendv_epi8(load(d), s, opaque));
            return;
        }
        const V under = load(d);
        if (all_opaque(under)) {
            store(d, blend_onto_opaque(s, under));
            return;
        }
        std::uint32_t p[8];  // not aligned: aligning would realign the stack in every row loop
        store(p, s);
        for (int k = 0; k < 8; ++k) put_one<RowMode::blend>(d[k], p[k]);
    }

    static V onto_clear(V s) { return _mm256_andnot_si256(clear_mask(s), s); }
    static V faded(V s, std::uint32_t a) {
        const V changed = _mm256_or_si256(_mm256_andnot_si256(alpha_bits(), s), _mm256_set1_epi32(static_cast<int>(a)));
        return _mm256_blendv_epi8(changed, s, clear_mask(s));
    }
};

// Table columns from k (a multiple of eight) on.
struct Windowed {
    const std::uint32_t* s;
    const ColumnWindows* t;
    std::size_t k;
    __m256i group(std::size_t i) const {
        const std::int32_t base = t->windows[(k + i) >> 3];
        if (base < 0) return Avx2::gather(s, t->cols + k + i);
        const __m256i off = Avx2::load(reinterpret_cast<const std::uint32_t*>(t->offsets + k + i));
        const __m256i first = _mm256_permutevar8x32_epi32(Avx2::load(s + base), off);
        const __m256i second = _mm256_permutevar8x32_epi32(Avx2::load(s + base + 8), off);
        return _mm256_blendv_epi8(first, second, _mm256_cmpgt_epi32(off, _mm256_set1_epi32(7)));
    }
    std::uint32_t one(std::size_t i) const { return s[t->cols[k + i]]; }
};

struct Windows {
    template <RowMode M>
    static void run(std::uint32_t* d, const std::uint32_t* s, const ColumnWindows& t, std::size_t k0, std::size_t n) {
        const std::size_t lead = std::min(n, (8 - (k0 & 7)) & 7);
        for (std::size_t i = 0; i < lead; ++i) put_one<M>(d[i], s[t.cols[k0 + i]]);
        put_run<Avx2, M>(d + lead, Windowed{s, &t, k0 + lead}, n - lead);
    }
};

void plan_windows(const std::int32_t* cols, std::size_t count, std::size_t readable, std::int32_t* windows,
                  std::int32_t* offsets) {
    const __m256i fifteen = _mm256_set1_epi32(15);
    for (std::size_t g = 0; g * 8 + 8 <= count; ++g) {
        const std::int32_t* c = cols + g * 8;
        // A row's columns rise or fall steadily, so the lower end is the
        // first or the last; any other order fails the test below.
        const std::int32_t lo = std::min(c[0], c[7]);
        const __m256i off =
            _mm256_sub_epi32(Avx2::load(reinterpret_cast<const std::uint32_t*>(c)), _mm256_set1_epi32(lo));
        const bool near = _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_min_epu32(off, fifteen), off)) == -1;
        windows[g] = near && static_cast<std::size_t>(lo) + 16 <= readable ? lo : -1;
        Avx2::store(reinterpret_cast<std::uint32_t*>(offsets + g * 8), off);
    }
}

// The high halves of four 64-bit lanes of `lo` and four of `hi`, as eight
// 32-bit lanes in the order lo0 hi0 lo1 hi1 | lo2 hi2 lo3 hi3.
__m256i high_halves(__m256i lo, __m256i hi) { return _mm256_blend_epi32(_mm256_srli_epi64(lo, 32), hi, 0xAA); }

// start + (first + j) * step for j = 0..3: the sums the scalar walk reaches
// by adding the step again and again.
__m256i lanes(std::int64_t start, std::int64_t step, std::int64_t first) {
    return _mm256_setr_epi64x(start + first * step, start + (first + 1) * step, start + (first + 2) * step,
                              start + (first + 3) * step);
}

std::size_t fill_indices(std::int32_t* idx, std::size_t n, std::int64_t pu, std::int64_t pv, std::int64_t su,
                         std::int64_t sv, std::int32_t width) {
    __m256i u_lo = lanes(pu, su, 0), u_hi = lanes(pu, su, 4);
    __m256i v_lo = lanes(pv, sv, 0), v_hi = lanes(pv, sv, 4);
    const __m256i u_step = _mm256_set1_epi64x(su * 8), v_step = _mm256_set1_epi64x(sv * 8);
    const __m256i w = _mm256_set1_epi32(width);
    const __m256i order = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    std::size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        const __m256i iu = high_halves(u_lo, u_hi), iv = high_halves(v_lo, v_hi);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(iv, w), iu);
        Avx2::store(reinterpret_cast<std::uint32_t*>(idx + k), _mm256_permutevar8x32_epi32(at, order));
        u_lo = _mm256_add_epi64(u_lo, u_step);
        u_hi = _mm256_add_epi64(u_hi, u_step);
        v_lo = _mm256_add_epi64(v_lo, v_step);
        v_hi = _mm256_add_epi64(v_hi, v_step);
    }
    return k;
}

constexpr RowLoops avx2_loops = row_loops_over<Avx2>(&by_mode<Windows>, &plan_windows, &fill_indices);

}  // namespace

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

const RowLoops* avx2_row_loops() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &avx2_loops : nullptr;
}

#else

const RowLoops* avx2_row_loops() { return nullptr; }

#endif
