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
// check the SSE2 loops on the same machine. Both leave the same pixels.
void put_rows_use_avx2(bool on);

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

// Source pixels s[cols[0]], s[cols[1]], ... (scaled or turned); with
// `alpha` 0..255 every pixel that has any alpha is drawn with that alpha
// instead (-1: as it is).
void put_row_gather(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* cols, std::size_t n,
                    RowMode mode, std::int32_t alpha = -1);

// Rows scaled but not turned take the same columns in every row, so the
// loops that can use it prepare them once: windows[g] is where the sixteen
// source neighbours of columns 8g..8g+7 start (or -1 when those spread
// wider), offsets[8g..8g+7] each column's place among them. Without such
// loops windows and offsets are null and the columns are gathered.
struct ColumnWindows {
    const std::int32_t* cols;
    const std::int32_t* windows;
    const std::int32_t* offsets;
};

// The table for cols[0..count-1], every one below `readable`, in scratch
// storage of this thread that the next call reuses.
const ColumnWindows& plan_column_windows(const std::int32_t* cols, std::size_t count, std::size_t readable);

// Draws table columns k0..k0+n-1 of source row s.
void put_row_columns(std::uint32_t* d, const std::uint32_t* s, const ColumnWindows& table, std::size_t k0,
                     std::size_t n, RowMode mode);

// idx[k] = ((pv + k sv) >> 32) * width + ((pu + k su) >> 32), for walks that
// stay inside the image (every position non-negative).
void fill_source_indices(std::int32_t* idx, std::size_t n, std::int64_t pu, std::int64_t pv, std::int64_t su,
                         std::int64_t sv, std::int32_t width);

// n pixels set to `colour`.
void fill_row(std::uint32_t* d, std::size_t n, std::uint32_t colour);
