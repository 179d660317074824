#pragma once
// Inside the platform: the row loops of rt_put_image and rt_map_triangle.
// Each writes n destination pixels from left to right.
#include <cstddef>
#include <cstdint>

// How source pixels meet the destination: `copy` takes them as they are
// (blending switched off), `blend` composites "over", and `onto_clear` is
// "over" onto a destination known to be transparent black, which leaves
// every source pixel as it is except that alpha 0 gives 0.
enum class RowMode : std::uint8_t { copy, blend, onto_clear };

inline RowMode row_mode(bool blend) { return blend ? RowMode::blend : RowMode::copy; }

// The loops take AVX2 where the processor has it; tests switch it off to
// check the SSE2 loops on the same machine.
void put_rows_use_avx2(bool on);
bool put_rows_avx2();

// Source pixels s[0..n-1] in order (one-to-one, not mirrored).
void put_row_contiguous(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode);

// Source pixels s[0], s[-1], ..., s[1-n] (one-to-one, mirrored).
void put_row_reversed(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode);

// Several rows of n pixels each, one to one in both directions: row r
// writes from d + r * d_step and reads from s + r * s_step (steps may be
// negative), as the row loops above do; one call for a whole sprite.
struct RowSteps {
    std::uint32_t* d;
    std::ptrdiff_t d_step;
    const std::uint32_t* s;
    std::ptrdiff_t s_step;
    std::size_t rows;
};
void put_rows_contiguous(const RowSteps& rows, std::size_t n, RowMode mode);
void put_rows_reversed(const RowSteps& rows, std::size_t n, RowMode mode);

// Source pixels s[cols[0]], s[cols[1]], ... (scaled or turned).
void put_row_gather(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* cols, std::size_t n,
                    RowMode mode);

// n pixels set to `colour`.
void fill_row(std::uint32_t* d, std::size_t n, std::uint32_t colour);
