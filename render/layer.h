#pragma once
// A drawing layer: slot 0 the composition canvas, 1 the block tile sheet,
// 2 and up the current scene's background pictures.
#include <cstdint>

#include "shell/mem_block.h"

// Layer.scroll_factor of a picture spread over the whole world; other
// negative factors draw nothing, 0 and up are parallax bands.
inline constexpr float layer_spread = -1.0f;

struct Layer {
    std::int16_t width;
    std::int16_t height;
    std::int32_t image;  // below -1: a loaded picture; 0 after freeing
    MemBlock mem;        // never taken by the game
    float scroll_factor;  // layer_spread, or a band's parallax factor
    std::int16_t offset_x;  // band: world x where its picture begins
    std::int16_t offset_y;  // band: world y of its top edge
    std::int16_t depth;  // -1..5
};
