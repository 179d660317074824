#pragma once
// Which listed blocks an actor's swept box can reach sideways, so the block
// collision tests an actor only against the blocks near it: 20,000 pairs a
// step in a full stage, nearly all far apart.
//
// Blocks with upright sides (every block add_block makes) are filed by the
// x range they cover in a row of 64 cells spread over the listed blocks;
// others are always candidates. The cells of a box's x range name a
// superset of the blocks may_touch can let through, in list order, so
// walking them gives exactly the results of walking every block.
#include <array>
#include <cstdint>

// List positions 0..127 of active_blocks, one bit each.
using BlockSet = std::array<std::uint64_t, 2>;

// Files the listed blocks as they are now; again whenever
// block_geometry_version() has moved since.
void build_block_index();
bool block_index_current();

// Empty and out of date, as at program start.
void reset_block_index();

// The positions whose blocks a box from x `left` to `right` may reach.
BlockSet blocks_near(float left, float right);

// The lowest position in `set` above `after`, or 0 when there is none.
std::int16_t next_block_position(const BlockSet& set, std::int16_t after);
