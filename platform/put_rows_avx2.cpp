// The row loops eight pixels at a time, for processors with AVX2 (chosen at
// run time; put_rows.cpp keeps the SSE2 loops for the others). Every pixel
// ends exactly as the SSE2 and scalar loops leave it: the same integer
// blend, eight lanes wide.
#include "put_rows_avx2.h"

#include <algorithm>

#include "pixel_blend.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#define AVX2 __attribute__((target("avx2")))

namespace {

AVX2 inline __m256i alpha_bits8() { return _mm256_set1_epi32(static_cast<int>(0xFF000000u)); }

AVX2 inline bool all_opaque8(__m256i v) {
    const __m256i a = alpha_bits8();
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(v, a), a)) == -1;
}

AVX2 inline bool all_clear8(__m256i v) {
    return _mm256_testz_si256(v, alpha_bits8()) != 0;
}

// Eight source pixels over eight opaque destination pixels: blue and red,
// then green and alpha, as 16-bit pairs in each pixel's lane, weighted
// (s * a + d * (255 - a)) and divided by 255 rounded as blend_onto_opaque
// does ((x + 128) * 257 >> 16 is its (x + 128 + (x + 128) / 256) / 256).
AVX2 inline __m256i blend8_onto_opaque(__m256i s, __m256i d) {
    const __m256i low_bytes = _mm256_set1_epi32(0x00FF00FF);
    const __m256i a = _mm256_shuffle_epi8(s, _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15,
                                                              -1, 3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1,
                                                              15, -1));
    const __m256i inv = _mm256_xor_si256(a, low_bytes);  // 255 - a
    const __m256i rb = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(s, low_bytes), a),
                                        _mm256_mullo_epi16(_mm256_and_si256(d, low_bytes), inv));
    const __m256i ga = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(s, 8), a),
                                        _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), inv));
    const __m256i half = _mm256_set1_epi16(128), k257 = _mm256_set1_epi16(257);
    const __m256i rb8 = _mm256_mulhi_epu16(_mm256_add_epi16(rb, half), k257);
    const __m256i g8 = _mm256_mulhi_epu16(_mm256_add_epi16(ga, half), k257);
    return _mm256_or_si256(_mm256_or_si256(rb8, _mm256_slli_epi16(g8, 8)), alpha_bits8());
}

AVX2 inline void store8(std::uint32_t* d, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), v); }

AVX2 inline __m256i load8(const std::uint32_t* s) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
}

AVX2 inline void blend8(std::uint32_t* d, __m256i s) {
    const __m256i alpha = _mm256_and_si256(s, alpha_bits8());
    const __m256i opaque = _mm256_cmpeq_epi32(alpha, alpha_bits8());
    const __m256i clear = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
    const int opaque_bits = _mm256_movemask_epi8(opaque);
    if (opaque_bits == -1) {
        store8(d, s);
        return;
    }
    const int either_bits = _mm256_movemask_epi8(_mm256_or_si256(opaque, clear));
    if (either_bits == -1) {
        // Only opaque and clear pixels (an edge without a soft rim): each
        // either replaces or leaves what is under it.
        if (opaque_bits != 0) store8(d, _mm256_blendv_epi8(load8(d), s, opaque));
        return;
    }
    const __m256i under = load8(d);
    if (all_opaque8(under)) {
        store8(d, blend8_onto_opaque(s, under));
        return;
    }
    std::uint32_t p[8];  // not aligned: aligning would realign the stack in every row loop
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), s);
    for (int k = 0; k < 8; ++k) d[k] = blend_over(p[k], d[k]);
}

AVX2 inline __m256i onto_clear8(__m256i s) {
    return _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_and_si256(s, alpha_bits8()), _mm256_setzero_si256()), s);
}

// Every pixel with any alpha takes `a` (bits 24..31) instead.
AVX2 inline __m256i faded8(__m256i s, __m256i a) {
    const __m256i visible = _mm256_xor_si256(
        _mm256_cmpeq_epi32(_mm256_and_si256(s, alpha_bits8()), _mm256_setzero_si256()), _mm256_set1_epi32(-1));
    const __m256i changed = _mm256_or_si256(_mm256_andnot_si256(alpha_bits8(), s), a);
    return _mm256_blendv_epi8(s, changed, visible);
}

template <RowMode M>
AVX2 inline void put8(std::uint32_t* d, __m256i s) {
    if constexpr (M == RowMode::copy) store8(d, s);
    if constexpr (M == RowMode::blend) blend8(d, s);
    if constexpr (M == RowMode::onto_clear) store8(d, onto_clear8(s));
}

inline void put_one(std::uint32_t& d, std::uint32_t s, RowMode mode) {
    switch (mode) {
        case RowMode::copy: d = s; break;
        case RowMode::blend: d = blend_over(s, d); break;
        case RowMode::onto_clear: d = (s >> 24) != 0 ? s : 0u; break;
    }
}

struct Forward {
    const std::uint32_t* s;
    AVX2 __m256i eight(std::size_t i) const { return load8(s + i); }
    std::uint32_t one(std::size_t i) const { return s[i]; }
};

struct Backward {
    const std::uint32_t* s;
    AVX2 __m256i eight(std::size_t i) const {
        return _mm256_permutevar8x32_epi32(load8(s - i - 7), _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }
    std::uint32_t one(std::size_t i) const { return *(s - i); }
};

// Thirty-two at a time (while whole runs are opaque or clear, when
// blending), then by eights.
template <RowMode M, class Source>
AVX2 inline __attribute__((always_inline)) void run8(std::uint32_t* d, Source src, std::size_t n) {
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i v0 = src.eight(i), v1 = src.eight(i + 8), v2 = src.eight(i + 16), v3 = src.eight(i + 24);
        if constexpr (M == RowMode::blend) {
            const __m256i both = _mm256_and_si256(_mm256_and_si256(v0, v1), _mm256_and_si256(v2, v3));
            if (!all_opaque8(both)) {
                const __m256i either = _mm256_or_si256(_mm256_or_si256(v0, v1), _mm256_or_si256(v2, v3));
                if (all_clear8(either)) continue;
                blend8(d + i, v0);
                blend8(d + i + 8, v1);
                blend8(d + i + 16, v2);
                blend8(d + i + 24, v3);
                continue;
            }
        }
        constexpr RowMode whole = M == RowMode::blend ? RowMode::copy : M;
        put8<whole>(d + i, v0);
        put8<whole>(d + i + 8, v1);
        put8<whole>(d + i + 16, v2);
        put8<whole>(d + i + 24, v3);
    }
    for (; i + 8 <= n; i += 8) put8<M>(d + i, src.eight(i));
    for (; i < n; ++i) put_one(d[i], src.one(i), M);
}

template <class Source>
AVX2 void run_any(std::uint32_t* d, Source src, std::size_t n, RowMode mode) {
    switch (mode) {
        case RowMode::copy: run8<RowMode::copy>(d, src, n); break;
        case RowMode::blend: run8<RowMode::blend>(d, src, n); break;
        case RowMode::onto_clear: run8<RowMode::onto_clear>(d, src, n); break;
    }
}

template <RowMode M, class Source>
AVX2 void rows8(const RowSteps& rows, std::size_t n) {
    std::uint32_t* d = rows.d;
    const std::uint32_t* s = rows.s;
    for (std::size_t r = 0; r < rows.rows; ++r, d += rows.d_step, s += rows.s_step) run8<M>(d, Source{s}, n);
}

template <class Source>
AVX2 void rows_any(const RowSteps& rows, std::size_t n, RowMode mode) {
    switch (mode) {
        case RowMode::copy: rows8<RowMode::copy, Source>(rows, n); break;
        case RowMode::blend: rows8<RowMode::blend, Source>(rows, n); break;
        case RowMode::onto_clear: rows8<RowMode::onto_clear, Source>(rows, n); break;
    }
}

template <RowMode M, bool Faded>
AVX2 void gather8(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* idx, std::size_t n,
                  std::uint32_t alpha) {
    const __m256i a = _mm256_set1_epi32(static_cast<int>(alpha << 24));
    std::size_t i = 0;
    // Plain loads: the gather instruction is slower than eight of them on
    // some processors.
    const auto at = [s, idx](std::size_t k) { return static_cast<int>(s[idx[k]]); };
    for (; i + 8 <= n; i += 8) {
        __m256i v = _mm256_setr_epi32(at(i), at(i + 1), at(i + 2), at(i + 3), at(i + 4), at(i + 5), at(i + 6),
                                      at(i + 7));
        if constexpr (Faded) v = faded8(v, a);
        put8<M>(d + i, v);
    }
    for (; i < n; ++i) {
        std::uint32_t p = s[idx[i]];
        if constexpr (Faded) p = (p >> 24) != 0 ? (p & 0x00FFFFFFu) | alpha << 24 : p;
        put_one(d[i], p, M);
    }
}

template <bool Faded>
AVX2 void gather_any(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* idx, std::size_t n,
                     RowMode mode, std::uint32_t alpha) {
    switch (mode) {
        case RowMode::copy: gather8<RowMode::copy, Faded>(d, s, idx, n, alpha); break;
        case RowMode::blend: gather8<RowMode::blend, Faded>(d, s, idx, n, alpha); break;
        case RowMode::onto_clear: gather8<RowMode::onto_clear, Faded>(d, s, idx, n, alpha); break;
    }
}

// The high halves of four 64-bit lanes of `lo` and four of `hi`, as eight
// 32-bit lanes in the order lo0 hi0 lo1 hi1 | lo2 hi2 lo3 hi3.
AVX2 inline __m256i high_halves(__m256i lo, __m256i hi) {
    return _mm256_blend_epi32(_mm256_srli_epi64(lo, 32), hi, 0xAA);
}

// start + (first + j) * step for j = 0..3: the sums the scalar walk reaches
// by adding the step again and again.
AVX2 inline __m256i lanes(std::int64_t start, std::int64_t step, std::int64_t first) {
    return _mm256_setr_epi64x(start + first * step, start + (first + 1) * step, start + (first + 2) * step,
                              start + (first + 3) * step);
}

// Table columns from k (a multiple of eight) on.
struct Windowed {
    const std::uint32_t* s;
    const ColumnWindows* t;
    std::size_t k;
    AVX2 __m256i eight(std::size_t i) const {
        const std::int32_t base = t->windows[(k + i) >> 3];
        const std::int32_t* c = t->cols + k + i;
        if (base < 0) {
            return _mm256_setr_epi32(static_cast<int>(s[c[0]]), static_cast<int>(s[c[1]]), static_cast<int>(s[c[2]]),
                                     static_cast<int>(s[c[3]]), static_cast<int>(s[c[4]]), static_cast<int>(s[c[5]]),
                                     static_cast<int>(s[c[6]]), static_cast<int>(s[c[7]]));
        }
        const __m256i off = load8(reinterpret_cast<const std::uint32_t*>(t->offsets + k + i));
        const __m256i first = _mm256_permutevar8x32_epi32(load8(s + base), off);
        const __m256i second = _mm256_permutevar8x32_epi32(load8(s + base + 8), off);
        return _mm256_blendv_epi8(first, second, _mm256_cmpgt_epi32(off, _mm256_set1_epi32(7)));
    }
    std::uint32_t one(std::size_t i) const { return s[t->cols[k + i]]; }
};

template <RowMode M>
AVX2 void windows8(std::uint32_t* d, const std::uint32_t* s, const ColumnWindows& t, std::size_t k0, std::size_t n) {
    std::size_t lead = std::min(n, (8 - (k0 & 7)) & 7);
    for (std::size_t i = 0; i < lead; ++i) put_one(d[i], s[t.cols[k0 + i]], M);
    run8<M>(d + lead, Windowed{s, &t, k0 + lead}, n - lead);
}

}  // namespace

AVX2 void fill_column_windows_avx2(const std::int32_t* cols, std::size_t count, std::size_t readable,
                                   std::int32_t* windows, std::int32_t* offsets) {
    const __m256i fifteen = _mm256_set1_epi32(15);
    for (std::size_t g = 0; g * 8 + 8 <= count; ++g) {
        const std::int32_t* c = cols + g * 8;
        // A row's columns rise or fall steadily, so the lower end is the
        // first or the last; any other order fails the test below.
        const std::int32_t lo = std::min(c[0], c[7]);
        const __m256i off = _mm256_sub_epi32(load8(reinterpret_cast<const std::uint32_t*>(c)), _mm256_set1_epi32(lo));
        const bool near = _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_min_epu32(off, fifteen), off)) == -1;
        windows[g] = near && static_cast<std::size_t>(lo) + 16 <= readable ? lo : -1;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(offsets + g * 8), off);
    }
}

AVX2 void put_row_windows_avx2(std::uint32_t* d, const std::uint32_t* s, const ColumnWindows& table, std::size_t k0,
                               std::size_t n, RowMode mode) {
    switch (mode) {
        case RowMode::copy: windows8<RowMode::copy>(d, s, table, k0, n); break;
        case RowMode::blend: windows8<RowMode::blend>(d, s, table, k0, n); break;
        case RowMode::onto_clear: windows8<RowMode::onto_clear>(d, s, table, k0, n); break;
    }
}

bool rows_have_avx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

AVX2 void put_row_contiguous_avx2(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode) {
    run_any(d, Forward{s}, n, mode);
}

AVX2 void put_row_reversed_avx2(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode) {
    run_any(d, Backward{s}, n, mode);
}

AVX2 void put_rows_contiguous_avx2(const RowSteps& rows, std::size_t n, RowMode mode) {
    rows_any<Forward>(rows, n, mode);
}

AVX2 void put_rows_reversed_avx2(const RowSteps& rows, std::size_t n, RowMode mode) {
    rows_any<Backward>(rows, n, mode);
}

AVX2 void put_row_gather_avx2(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* idx, std::size_t n,
                              RowMode mode, std::int32_t alpha) {
    if (alpha < 0) {
        gather_any<false>(d, s, idx, n, mode, 0);
    } else {
        gather_any<true>(d, s, idx, n, mode, static_cast<std::uint32_t>(alpha));
    }
}

AVX2 void fill_indices_avx2(std::int32_t* idx, std::size_t n, std::int64_t pu, std::int64_t pv, std::int64_t su,
                            std::int64_t sv, std::int32_t width) {
    std::size_t k = 0;
    if (n >= 8) {
        __m256i u_lo = lanes(pu, su, 0), u_hi = lanes(pu, su, 4);
        __m256i v_lo = lanes(pv, sv, 0), v_hi = lanes(pv, sv, 4);
        const __m256i u_step = _mm256_set1_epi64x(su * 8), v_step = _mm256_set1_epi64x(sv * 8);
        const __m256i w = _mm256_set1_epi32(width);
        const __m256i order = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
        for (; k + 8 <= n; k += 8) {
            const __m256i iu = high_halves(u_lo, u_hi), iv = high_halves(v_lo, v_hi);
            const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(iv, w), iu);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(idx + k), _mm256_permutevar8x32_epi32(at, order));
            u_lo = _mm256_add_epi64(u_lo, u_step);
            u_hi = _mm256_add_epi64(u_hi, u_step);
            v_lo = _mm256_add_epi64(v_lo, v_step);
            v_hi = _mm256_add_epi64(v_hi, v_step);
        }
    }
    for (; k < n; ++k) {
        const std::int64_t u = pu + static_cast<std::int64_t>(k) * su, v = pv + static_cast<std::int64_t>(k) * sv;
        idx[k] = static_cast<std::int32_t>((v >> 32) * width + (u >> 32));
    }
}

#else

bool rows_have_avx2() { return false; }
void put_row_contiguous_avx2(std::uint32_t*, const std::uint32_t*, std::size_t, RowMode) {}
void put_row_reversed_avx2(std::uint32_t*, const std::uint32_t*, std::size_t, RowMode) {}
void put_rows_contiguous_avx2(const RowSteps&, std::size_t, RowMode) {}
void put_rows_reversed_avx2(const RowSteps&, std::size_t, RowMode) {}
void put_row_gather_avx2(std::uint32_t*, const std::uint32_t*, const std::int32_t*, std::size_t, RowMode,
                         std::int32_t) {}
void fill_column_windows_avx2(const std::int32_t*, std::size_t, std::size_t, std::int32_t*, std::int32_t*) {}
void put_row_windows_avx2(std::uint32_t*, const std::uint32_t*, const ColumnWindows&, std::size_t, std::size_t,
                          RowMode) {}
void fill_indices_avx2(std::int32_t*, std::size_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                       std::int32_t) {}

#endif
