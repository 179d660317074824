#pragma once
// Inside the row loops: what an instruction set's loops offer put_rows.cpp,
// each taking the mode first and choosing its loop from it once per call.
#include <cstddef>
#include <cstdint>

#include "put_rows.h"

struct RowLoops {
    void (*contiguous)(RowMode, const RowSteps&, std::size_t);
    void (*reversed)(RowMode, const RowSteps&, std::size_t);
    void (*gather)(RowMode, std::uint32_t*, const std::uint32_t*, const std::int32_t*, std::size_t, std::int32_t);
    // Null where the instruction set has no use for column windows.
    void (*windows)(RowMode, std::uint32_t*, const std::uint32_t*, const ColumnWindows&, std::size_t, std::size_t);
    void (*plan_windows)(const std::int32_t* cols, std::size_t count, std::size_t readable, std::int32_t* windows,
                         std::int32_t* offsets);
    // Fills whole groups of source indices and returns how many it filled;
    // null where the scalar walk is as fast.
    std::size_t (*fill_indices)(std::int32_t* idx, std::size_t n, std::int64_t pu, std::int64_t pv, std::int64_t su,
                                std::int64_t sv, std::int32_t width);
};

// The AVX2 loops, or null when the processor lacks AVX2.
const RowLoops* avx2_row_loops();
