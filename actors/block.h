#pragma once
// A collision quad of the world: corners 1 and 2 share the left x, corners 3
// and 4 the right x, so top and bottom edges may slope. Type 0 marks a free
// slot.
#include <cstdint>

// Block.type; what each type collides with belongs to block collision.
struct BlockType {
    enum : std::int16_t {
        free = 0,
        tile_solid = 1,
        tile_one_way = 2,
        trigger = 3,
        solid = 4,
        tile_backdrop = 5,
        one_way = 6,
        upper_solid = 7,
        upper_solid_alt = 8,
        lower_solid = 9,
        lower_solid_alt = 10,
    };
};

struct Block {
    std::int16_t type;  // BlockType
    float x;            // corner 1 after the last move
    float y;
    float top_left_x;
    float bottom_left_x;
    float top_right_x;
    float bottom_right_x;
    float top_left_y;
    float bottom_left_y;
    float top_right_y;
    float bottom_right_y;
    float prev_x;
    float prev_y;
    float step_dx;  // moved during the current logic step
    float step_dy;
    std::int16_t slot;
    std::int16_t box_w;  // inner box, as created; moves leave it
    std::int16_t box_h;
    std::int16_t box_x;
    std::int16_t box_y;
    std::int16_t carrier;
    std::int16_t top_only;
};

// Creates a block in the lowest free slot (1..100) with corners 1 and 2 at
// left_x and corners 3 and 4 at right_x, stored as given even when
// reversed. The slot goes to last_spawned (0 when the pool is full, and
// then nothing changes) and last_block.
void add_block(float type, float left_x, float right_x, float top_left_y, float bottom_left_y,
               float top_right_y, float bottom_right_y);

// Moves block `block` (rounded) by (dx, dy), adding the move to the step's
// deltas so riders follow at the next step. An index outside 0..100 is
// error 9 and moves slot 0.
void move_block(float block, float dx, float dy);

// Counts the calls of add_block and move_block that changed a block's
// corners, the only ways blocks move: a copy of the geometry (the block
// collision's index) is still good while the count stays the same.
std::uint64_t block_geometry_version();
