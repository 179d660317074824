// Creating and moving collision blocks.
#include <algorithm>

#include "actors/block.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// Block collision compares this with its saved copy to know when its index is stale.
std::uint64_t geometry_changes = 0;

// Lowest free slot of 1..100, 0 when every slot is taken.
std::int16_t free_block_slot() {
    // Slot 0 is never handed out, so 0 can mean "no block" in last_spawned, carried_block and the
    // like.
    for (std::int16_t k = 1; k < static_cast<std::int16_t>(pool_slots); ++k) {
        if (blocks[k].type == BlockType::free) return k;
    }
    return 0;
}

// The axis-aligned box around the quad as created; the tile drawing uses it
// and moves leave it behind on purpose.
void set_inner_box(Block& b) {
    // Corners 1 and 2 share an x, as do 3 and 4, so the top corners' x values span the quad. min
    // and max keep reversed corners working: left_x 100 and right_x 40 give box_x 40 and box_w 60.
    float lo = std::min(b.top_left_x, b.top_right_x);
    float hi = std::max(b.top_left_x, b.top_right_x);
    float top = std::min(b.top_left_y, b.top_right_y);
    float bottom = std::max(b.bottom_left_y, b.bottom_right_y);
    b.box_x = rt_cint16(lo);
    b.box_y = rt_cint16(top);
    b.box_w = rt_cint16(hi - lo);
    b.box_h = rt_cint16(bottom - top);
}

}  // namespace

void add_block(float type, float left_x, float right_x, float top_left_y, float bottom_left_y,
               float top_right_y, float bottom_right_y) {
    // Cleared first, so a full pool leaves 0 behind.
    last_spawned = 0;
    std::int16_t k = free_block_slot();
    if (k == 0) return;
    Block& b = blocks[k];
    // Wipes fields left by an earlier occupant (step deltas, carrier, top_only); x and y stay 0
    // until the first move.
    b = Block{};
    b.type = rt_cint16(type);
    b.top_left_x = left_x;
    b.bottom_left_x = left_x;
    b.top_right_x = right_x;
    b.bottom_right_x = right_x;
    b.top_left_y = top_left_y;
    b.bottom_left_y = bottom_left_y;
    b.top_right_y = top_right_y;
    b.bottom_right_y = bottom_right_y;
    b.slot = k;
    ++geometry_changes;
    set_inner_box(b);
    last_spawned = k;
    last_block = k;
}

void move_block(float block, float dx, float dy) {
    Block& b = rt_at(blocks, rt_cint64(block));
    // The previous position is corner 1 as it was before this move.
    b.prev_x = b.top_left_x;
    b.prev_y = b.top_left_y;
    ++geometry_changes;
    b.top_left_y += dy;
    b.bottom_left_y += dy;
    b.top_right_y += dy;
    b.bottom_right_y += dy;
    b.top_left_x += dx;
    b.bottom_left_x += dx;
    b.top_right_x += dx;
    b.bottom_right_x += dx;
    b.x = b.top_left_x;
    b.y = b.top_left_y;
    // Moves made in the same step add up, so riders follow their sum.
    b.step_dx += dx;
    b.step_dy += dy;
}

std::uint64_t block_geometry_version() { return geometry_changes; }
