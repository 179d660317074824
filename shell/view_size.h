#pragma once
// Size and depth of the screen image.
#include <cstdint>

#include "shell/mem_block.h"

struct ViewSize {
    std::int16_t width;
    std::int16_t height;
    std::int16_t bits_per_pixel;
    std::int16_t bytes_per_pixel;
    MemBlock mem;  // not used by the game
};
