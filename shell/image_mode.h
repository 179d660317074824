#pragma once
#include <cstdint>

// The build switch between the two deliverables: the image mode of the
// composition canvas and of every sprite sheet (32 in `game`, 33 hardware
// images in `game_hw`). Every other image uses mode 32 in both.
extern const std::int32_t canvas_image_mode;
