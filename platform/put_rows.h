#pragma once
// Inside the platform: the row loops of rt_put_image. Each writes n
// destination pixels from left to right; `blend` false copies the source
// pixels as they are.
#include <cstddef>
#include <cstdint>

// Source pixels s[0..n-1] in order (one-to-one, not mirrored).
void put_row_contiguous(std::uint32_t* d, const std::uint32_t* s, std::size_t n, bool blend);

// Source pixels s[cols[0]], s[cols[1]], ... (scaled or mirrored).
void put_row_gather(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* cols, std::size_t n, bool blend);
