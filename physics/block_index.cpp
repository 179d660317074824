/*
 * Buckets the active blocks by x so a box only meets nearby ones: build_block_index spreads the
 * upright blocks' x range over 64 equal cells, each a bitset of active-list positions, and puts
 * every other block in a set that is always returned. blocks_near merges the cells a box spans,
 * next_block_position walks the merged bits in rising order, and block_index_current compares
 * geometry versions.
 */
#include "physics/block_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "actors/block.h"
#include "platform/rt_checked.h"
#include "shell/shared_state.h"

namespace {

constexpr int cells = 64;

struct BlockIndex {
    std::array<BlockSet, cells> by_cell{};
    BlockSet always{};
    float origin = 0;
    float cell_width = 1;
    std::uint64_t version = ~std::uint64_t{0};
};

BlockIndex index;

// Rising with x (never falling), so overlapping ranges share a cell; NaN
// lands anywhere, which is harmless: a NaN box reaches no upright block.
int cell_of(float x) {
    // With origin 0 and cell width 10, x = 25 falls in cell 2, x = -3 clamps to 0 and x = 1000
    // clamps to 63.
    const float q = (x - index.origin) / index.cell_width;
    if (!(q >= 0.0f)) return 0;
    if (q >= static_cast<float>(cells - 1)) return cells - 1;
    return static_cast<int>(q);
}

void add_position(BlockSet& set, std::int16_t j) {
    set[static_cast<std::size_t>(j) / 64] |= std::uint64_t{1} << (j % 64);
}

bool upright(const Block& b) { return b.top_left_x == b.bottom_left_x && b.top_right_x == b.bottom_right_x; }

}  // namespace

void reset_block_index() { index = BlockIndex{}; }

void build_block_index() {
    reset_block_index();
    index.version = block_geometry_version();
    float lo = INFINITY, hi = -INFINITY;
    // Origin and width come from upright blocks only. When no two distinct finite edges exist, the
    // defaults (origin 0, width 1) stay. The width is at least 1, so a span of 32 pixels fills
    // only cells 0 to 32.
    for (std::int16_t j = 1; j <= active_block_count; ++j) {
        const Block& b = rt_at(blocks, static_cast<std::int64_t>(active_blocks[static_cast<std::size_t>(j)]));
        if (!upright(b)) continue;
        lo = std::min({lo, b.top_left_x, b.top_right_x});
        hi = std::max({hi, b.top_left_x, b.top_right_x});
    }
    if (lo < hi && std::isfinite(lo) && std::isfinite(hi)) {
        index.origin = lo;
        index.cell_width = std::max((hi - lo) / static_cast<float>(cells), 1.0f);
    }
    for (std::int16_t j = 1; j <= active_block_count; ++j) {
        const Block& b = rt_at(blocks, static_cast<std::int64_t>(active_blocks[static_cast<std::size_t>(j)]));
        const float x_min = std::min(b.top_left_x, b.top_right_x), x_max = std::max(b.top_left_x, b.top_right_x);
        if (!upright(b) || !std::isfinite(x_min) || !std::isfinite(x_max)) {
            add_position(index.always, j);
            continue;
        }
        // A block goes in every cell its x range covers, so a search needs only the cells the box
        // covers.
        for (int c = cell_of(x_min); c <= cell_of(x_max); ++c) add_position(index.by_cell[static_cast<std::size_t>(c)], j);
    }
}

bool block_index_current() { return index.version == block_geometry_version(); }

BlockSet blocks_near(float left, float right) {
    BlockSet set = index.always;
    const int first = cell_of(std::min(left, right)), last = cell_of(std::max(left, right));
    for (int c = first; c <= last; ++c) {
        set[0] |= index.by_cell[static_cast<std::size_t>(c)][0];
        set[1] |= index.by_cell[static_cast<std::size_t>(c)][1];
    }
    return set;
}

std::int16_t next_block_position(const BlockSet& set, std::int16_t after) {
    for (int j = after + 1; j < 128; ++j) {
        const std::uint64_t word = set[static_cast<std::size_t>(j) / 64] >> (j % 64);
        if (word == 0) {
            // Jumps to this word's last bit, so the loop's increment starts the next word.
            j = (j / 64 + 1) * 64 - 1;  // on to the next word
            continue;
        }
        // countr_zero gives the distance to the lowest set bit at or after j.
        return static_cast<std::int16_t>(j + std::countr_zero(word));
    }
    return 0;
}
