#pragma once
// A drawing layer: slot 0 the composition canvas, 2 and up the current
// scene's background pictures.
#include <cstdint>

#include "shell/mem_block.h"

struct Layer {
    std::int16_t width;
    std::int16_t height;
    std::int32_t image;  // below -1: a loaded picture; 0 after freeing
    MemBlock mem;        // never taken by the game
    float scroll_factor;  // -1: spread over the world; else parallax factor
    std::int16_t offset_x;
    std::int16_t offset_y;
    std::int16_t depth;  // -1..5
};
