#pragma once
// A collision quad of the world: corners 1 and 2 share the left x, corners 3
// and 4 the right x, so top and bottom edges may slope. Type 0 marks a free
// slot.
#include <cstdint>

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
