#pragma once
// Inside the platform: which steps of a pixel walk stay inside an image.
#include <algorithm>
#include <cstdint>

// Narrows the steps k_lo..k_hi of a walk whose step k sits at
// a0 + dir * k (dir 1 or -1) to those that lie in 0..size-1.
inline void clip_steps(std::int64_t a0, std::int64_t dir, std::int64_t size, std::int64_t& k_lo, std::int64_t& k_hi) {
    if (dir > 0) {
        k_lo = std::max(k_lo, -a0);
        k_hi = std::min(k_hi, size - 1 - a0);
    } else {
        k_lo = std::max(k_lo, a0 - (size - 1));
        k_hi = std::min(k_hi, a0);
    }
}
