#pragma once
// Inside the platform: the AVX2 forms of the row loops (put_rows.h), used
// when the processor has AVX2; each leaves exactly the pixels of its SSE2
// twin.
#include <cstddef>
#include <cstdint>

#include "put_rows.h"

bool rows_have_avx2();

void put_row_contiguous_avx2(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode);
void put_row_reversed_avx2(std::uint32_t* d, const std::uint32_t* s, std::size_t n, RowMode mode);
void put_rows_contiguous_avx2(const RowSteps& rows, std::size_t n, RowMode mode);
void put_rows_reversed_avx2(const RowSteps& rows, std::size_t n, RowMode mode);

// d[k] takes s[idx[k]]; with `alpha` 0..255 every pixel that has any alpha
// is drawn with that alpha instead (-1: as it is).
void put_row_gather_avx2(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* idx, std::size_t n,
                         RowMode mode, std::int32_t alpha);

// Rows scaled but not turned take the same columns in every row, so their
// groups of eight (counted from column 0 of the table) are prepared once:
// windows[g] is where group g's sixteen neighbours start in the source row
// (or -1 when its columns spread wider), offsets[8g..8g+7] each column's
// place among them.
struct ColumnWindows {
    const std::int32_t* cols;
    const std::int32_t* windows;
    const std::int32_t* offsets;
};

// The table for cols[0..count-1], every one below `readable`, in scratch
// storage of this thread that the next call reuses; null without AVX2.
const ColumnWindows* plan_column_windows(const std::int32_t* cols, std::size_t count, std::size_t readable);

// Draws table columns k0..k0+n-1 of source row s.
void put_row_windows_avx2(std::uint32_t* d, const std::uint32_t* s, const ColumnWindows& table, std::size_t k0,
                          std::size_t n, RowMode mode);
void fill_column_windows_avx2(const std::int32_t* cols, std::size_t count, std::size_t readable,
                              std::int32_t* windows, std::int32_t* offsets);

// idx[k] = ((pv + k sv) >> 32) * width + ((pu + k su) >> 32), for walks that
// stay inside the image (every position non-negative).
void fill_indices_avx2(std::int32_t* idx, std::size_t n, std::int64_t pu, std::int64_t pv, std::int64_t su,
                       std::int64_t sv, std::int32_t width);
