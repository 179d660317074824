// rt_set_alpha. Sprite drawing calls it on whole sheets for every faded
// part, so the loop tests four pixels at once and stores only groups that
// change, and a sheet whose alphas it has already made 0 or 255 (and that
// nothing has drawn on since) is not read again.
#include <cstddef>
#include <cstdint>

#include "hw_queue.h"
#include "image_store.h"
#include "rt_alpha.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool byte_in_range(std::uint32_t p, std::uint32_t low, std::uint32_t high, int shift) {
    const std::uint32_t b = (p >> shift) & 255u, lo = (low >> shift) & 255u, hi = (high >> shift) & 255u;
    return b >= lo && b <= hi;
}

bool in_range(std::uint32_t p, std::uint32_t low, std::uint32_t high) {
    return byte_in_range(p, low, high, 0) && byte_in_range(p, low, high, 8) && byte_in_range(p, low, high, 16) &&
           byte_in_range(p, low, high, 24);
}

std::size_t set_alpha_fast(std::uint32_t* px, std::size_t n, std::uint32_t alpha_bits, std::uint32_t low,
                           std::uint32_t high) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i lo = _mm_set1_epi32(static_cast<int>(low)), hi = _mm_set1_epi32(static_cast<int>(high));
    const __m128i ones = _mm_set1_epi32(-1);
    const __m128i colour_mask = _mm_set1_epi32(0x00FFFFFF), new_alpha = _mm_set1_epi32(static_cast<int>(alpha_bits));
    for (; i + 4 <= n; i += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(px + i);
        const __m128i p = _mm_loadu_si128(at);
        // A byte lies in lo..hi when clamping it to that range leaves it.
        const __m128i byte_ok = _mm_cmpeq_epi8(_mm_min_epu8(_mm_max_epu8(p, lo), hi), p);
        const __m128i hit = _mm_cmpeq_epi32(byte_ok, ones);
        const __m128i changed = _mm_or_si128(_mm_and_si128(p, colour_mask), new_alpha);
        const __m128i result = _mm_or_si128(_mm_and_si128(hit, changed), _mm_andnot_si128(hit, p));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(result, p)) != 0xFFFF) _mm_storeu_si128(at, result);
    }
#endif
    return i;
}

}  // namespace

void rt_set_alpha(std::int32_t alpha, rt_color32 low, rt_color32 high, rt_image image, rt_where where) {
    RtImage* img = rt_image_checked(image, where);
    if (img == nullptr) return;
    if (alpha < 0 || alpha > 255) {
        rt_error(rt_err_illegal_function_call, where);
        return;
    }
    if (img->mode == rt_mode_hardware && hw_set_alpha(*img, alpha, low, high)) return;
    // Once every alpha is 0 or 255, making the visible pixels opaque again
    // changes nothing: the faded sprites of every frame skip the pass.
    if (alpha == 255 && (low >> 24) != 0 && img->alpha_two_level) return;
    rt_image_changed(*img);
    const std::uint32_t alpha_bits = static_cast<std::uint32_t>(alpha) << 24;
    std::uint32_t* px = img->pixels.data();
    const std::size_t n = img->pixels.size();
    // Where low exceeds high in some byte nothing matches; the fast loop's
    // clamp would match wrongly there, so it serves only ordered ranges.
    const bool ordered = in_range(low, low, high);
    std::size_t i = ordered ? set_alpha_fast(px, n, alpha_bits, low, high) : 0;
    for (; i < n; ++i) {
        if (in_range(px[i], low, high)) px[i] = (px[i] & 0x00FFFFFFu) | alpha_bits;
    }
    img->alpha_two_level = alpha == 255 && low == rt_make_rgba32(0, 0, 0, 1) && high == 0xFFFFFFFFu;
}
