// Row loops of rt_put_image and rt_map_triangle. Sprites and the canvas are
// mostly runs of fully opaque or fully transparent pixels, so the loops test
// alpha on groups of pixels: opaque groups are stored, clear ones skipped,
// and mixed ones blended four at a time when the destination under them is
// opaque (the canvas always is once its background is drawn), else one by
// one. A mirrored row reads its source four pixels at a time and turns them
// around, so it runs as fast as a plain one.
#include "put_rows.h"

#include <cstring>
#include <vector>

#include "pixel_blend.h"
#include "put_rows_avx2.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The scalar meaning of every mode, for the pixels the groups leave over.
inline void put_one(std::uint32_t& d, std::uint32_t s, RowMode mode) {
    switch (mode) {
        case RowMode::copy: d = s; break;
        case RowMode::blend: d = blend_over(s, d); break;
        case RowMode::onto_clear: d = (s >> 24) != 0 ? s : 0u; break;
    }
}

#if defined(__SSE2__)

inline __m128i alpha_bits() { return _mm_set1_epi32(static_cast<int>(0xFF000000u)); }

inline bool all_opaque(__m128i v) {
    const __m128i alpha_mask = alpha_bits();
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, alpha_mask), alpha_mask)) == 0xFFFF;
}

inline bool all_clear(__m128i v) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, alpha_bits()), _mm_setzero_si128())) == 0xFFFF;
}

// Two pixels widened to 16-bit channels: (s * a + d * (255 - a)) / 255,
// rounded as blend_onto_opaque does.
inline __m128i mix_two(__m128i s, __m128i d) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inv));
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four source pixels over four opaque destination pixels.
inline __m128i blend_four_onto_opaque(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = mix_two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = mix_two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), alpha_bits());
}

inline void store(std::uint32_t* d, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v); }

// Four source pixels onto d[0..3], whatever their alpha.
inline void blend_four(std::uint32_t* d, __m128i s) {
    if (all_opaque(s)) {
        store(d, s);
        return;
    }
    if (all_clear(s)) return;
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    if (all_opaque(under)) {
        store(d, blend_four_onto_opaque(s, under));
        return;
    }
    alignas(16) std::uint32_t p[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(p), s);
    for (int k = 0; k < 4; ++k) d[k] = blend_over(p[k], d[k]);
}

// Four source pixels onto transparent black: alpha 0 becomes 0.
inline __m128i onto_clear_four(__m128i s) {
    return _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(s, alpha_bits()), _mm_setzero_si128()), s);
}

template <RowMode M>
inline void put_four(std::uint32_t* d, __m128i s) {
    if constexpr (M == RowMode::copy) store(d, s);
    if constexpr (M == RowMode::blend) blend_four(d, s);
    if constexpr (M == RowMode::onto_clear) store(d, onto_clear_four(s));
}

struct Forward {
    const std::uint32_t* s;
    __m128i four(std::size_t i) const { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)); }
    std::uint32_t one(std::size_t i) const { return s[i]; }
};

struct Backward {
    const std::uint32_t* s;  // the source of d[0]; later ones lie before it
    __m128i four(std::size_t i) const {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s - i - 3));
        return _mm_shuffle_epi32(v, 0x1B);
    }
    std::uint32_t one(std::size_t i) const { return *(s - i); }
};

// Sixteen at a time (while whole runs are opaque or clear, when blending),
// then by fours.
template <RowMode M, class Source>
void put_run(std::uint32_t* d, Source src, std::size_t n) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i v0 = src.four(i), v1 = src.four(i + 4), v2 = src.four(i + 8), v3 = src.four(i + 12);
        if constexpr (M == RowMode::blend) {
            const __m128i both = _mm_and_si128(_mm_and_si128(v0, v1), _mm_and_si128(v2, v3));
            if (!all_opaque(both)) {
                const __m128i either = _mm_or_si128(_mm_or_si128(v0, v1), _mm_or_si128(v2, v3));
                if (all_clear(either)) continue;
                blend_four(d + i, v0);
                blend_four(d + i + 4, v1);
                blend_four(d + i + 8, v2);
                blend_four(d + i + 12, v3);
                continue;
            }
        }
        put_four<M == RowMode::blend ? RowMode::copy : M>(d + i, v0);
        put_four<M == RowMode::blend ? RowMode::copy : M>(d + i + 4, v1);
        put_four<M == RowMode::blend ? RowMode::copy : M>(d + i + 8, v2);
        put_four<M == RowMode::blend ? RowMode::copy : M>(d + i + 12, v3);
    }
    for (; i + 4 <= n; i += 4) put_four<M>(d + i, src.four(i));
    for (; i < n; ++i) put_one(d[i], src.one(i), M);
}

#else

struct Forward {
    const std::uint32_t* s;
    std::uint32_t one(std::size_t i) const { return s[i]; }
};

struct Backward {
    const std::uint32_t* s;
    std::uint32_t one(std::size_t i) const { return *(s - i); }
};

template <RowMode M, class Source>
void put_run(std::uint32_t* d, Source src, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) put_one(d[i], src.one(i), M);
}

#endif

template <class Source>
void put_run(std::uint32_t* d, Source src, std::size_t n, RowMode mode) {
    switch (mode) {
        case RowMode::copy: put_run<RowMode::copy>(d, src, n); break;
        case RowMode::blend: put_run<RowMode::blend>(d, src, n); break;
        case RowMode::onto_clear: put_run<RowMode::onto_clear>(d, src, n); break;
    }
}

bool use_avx2 = rows_have_avx2();

}  // namespace

void put_rows_use_avx2(bool on) { use_avx2 = on && rows_have_avx2(); }

bool put_rows_avx2() { return use_avx2; }

void put_row_contiguous(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode) {
    if (mode == RowMode::copy) {
        // An empty row may come with null pointers, which memmove never takes.
        if (n != 0) std::memmove(d, s, n * sizeof *d);
        return;
    }
    if (use_avx2) return put_row_contiguous_avx2(d, s, n, mode);
    put_run(d, Forward{s}, n, mode);
}

void put_row_reversed(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode) {
    if (use_avx2) return put_row_reversed_avx2(d, s, n, mode);
    put_run(d, Backward{s}, n, mode);
}

void put_rows_contiguous(const RowSteps& rows, std::size_t n, RowMode mode) {
    if (use_avx2 && mode != RowMode::copy) return put_rows_contiguous_avx2(rows, n, mode);
    for (std::size_t r = 0; r < rows.rows; ++r) {
        put_row_contiguous(rows.d + static_cast<std::ptrdiff_t>(r) * rows.d_step,
                           rows.s + static_cast<std::ptrdiff_t>(r) * rows.s_step, n, mode);
    }
}

void put_rows_reversed(const RowSteps& rows, std::size_t n, RowMode mode) {
    if (use_avx2) return put_rows_reversed_avx2(rows, n, mode);
    for (std::size_t r = 0; r < rows.rows; ++r) {
        put_row_reversed(rows.d + static_cast<std::ptrdiff_t>(r) * rows.d_step,
                         rows.s + static_cast<std::ptrdiff_t>(r) * rows.s_step, n, mode);
    }
}

namespace {

template <RowMode M>
void gather_run(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* cols, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_set_epi32(static_cast<int>(s[cols[i + 3]]), static_cast<int>(s[cols[i + 2]]),
                                        static_cast<int>(s[cols[i + 1]]), static_cast<int>(s[cols[i]]));
        put_four<M>(d + i, v);
    }
#endif
    for (; i < n; ++i) put_one(d[i], s[cols[i]], M);
}

}  // namespace

void put_row_gather(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* cols, std::size_t n,
                    RowMode mode) {
    if (use_avx2) return put_row_gather_avx2(d, s, cols, n, mode, -1);
    switch (mode) {
        case RowMode::copy: gather_run<RowMode::copy>(d, s, cols, n); break;
        case RowMode::blend: gather_run<RowMode::blend>(d, s, cols, n); break;
        case RowMode::onto_clear: gather_run<RowMode::onto_clear>(d, s, cols, n); break;
    }
}

const ColumnWindows* plan_column_windows(const std::int32_t* cols, std::size_t count, std::size_t readable) {
    if (!use_avx2) return nullptr;
    thread_local std::vector<std::int32_t> windows, offsets;
    thread_local ColumnWindows table;
    if (windows.size() < count / 8 + 1) windows.resize(count / 8 + 1);
    if (offsets.size() < count) offsets.resize(count);
    fill_column_windows_avx2(cols, count, readable, windows.data(), offsets.data());
    table = {cols, windows.data(), offsets.data()};
    return &table;
}

void fill_row(std::uint32_t* d, std::size_t n, std::uint32_t colour) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(colour));
    for (; i + 16 <= n; i += 16) {
        store(d + i, v);
        store(d + i + 4, v);
        store(d + i + 8, v);
        store(d + i + 12, v);
    }
    for (; i + 4 <= n; i += 4) store(d + i, v);
#endif
    for (; i < n; ++i) d[i] = colour;
}
