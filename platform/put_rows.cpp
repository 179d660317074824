// Row loops of rt_put_image. Sprites and the canvas are mostly runs of
// fully opaque or fully transparent pixels, so the loops test alpha on
// groups of pixels: opaque groups are stored, clear ones skipped, and mixed
// ones blended four at a time when the destination under them is opaque
// (the canvas always is once its background is drawn), else one by one.
#include "put_rows.h"

#include <cstring>

#include "pixel_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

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

// Four source pixels onto d[0..3], whatever their alpha.
inline void put_four(std::uint32_t* d, __m128i s) {
    if (all_opaque(s)) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), s);
        return;
    }
    if (all_clear(s)) return;
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    if (all_opaque(under)) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), blend_four_onto_opaque(s, under));
        return;
    }
    alignas(16) std::uint32_t p[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(p), s);
    for (int k = 0; k < 4; ++k) d[k] = blend_over(p[k], d[k]);
}

#endif

}  // namespace

void put_row_contiguous(std::uint32_t* d, const std::uint32_t* s, std::size_t n, bool blend) {
    if (!blend) {
        std::memmove(d, s, n * sizeof *d);
        return;
    }
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen at a time while whole runs are opaque or clear.
    for (; i + 16 <= n; i += 16) {
        const __m128i* src = reinterpret_cast<const __m128i*>(s + i);
        const __m128i v0 = _mm_loadu_si128(src), v1 = _mm_loadu_si128(src + 1);
        const __m128i v2 = _mm_loadu_si128(src + 2), v3 = _mm_loadu_si128(src + 3);
        const __m128i both = _mm_and_si128(_mm_and_si128(v0, v1), _mm_and_si128(v2, v3));
        if (all_opaque(both)) {
            __m128i* dst = reinterpret_cast<__m128i*>(d + i);
            _mm_storeu_si128(dst, v0);
            _mm_storeu_si128(dst + 1, v1);
            _mm_storeu_si128(dst + 2, v2);
            _mm_storeu_si128(dst + 3, v3);
            continue;
        }
        const __m128i either = _mm_or_si128(_mm_or_si128(v0, v1), _mm_or_si128(v2, v3));
        if (all_clear(either)) continue;
        put_four(d + i, v0);
        put_four(d + i + 4, v1);
        put_four(d + i + 8, v2);
        put_four(d + i + 12, v3);
    }
    for (; i + 4 <= n; i += 4) put_four(d + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
#endif
    for (; i < n; ++i) d[i] = blend_over(s[i], d[i]);
}

void put_row_gather(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* cols, std::size_t n, bool blend) {
    if (!blend) {
        for (std::size_t i = 0; i < n; ++i) d[i] = s[cols[i]];
        return;
    }
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_set_epi32(static_cast<int>(s[cols[i + 3]]), static_cast<int>(s[cols[i + 2]]),
                                        static_cast<int>(s[cols[i + 1]]), static_cast<int>(s[cols[i]]));
        put_four(d + i, v);
    }
#endif
    for (; i < n; ++i) d[i] = blend_over(s[cols[i]], d[i]);
}
