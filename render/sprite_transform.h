#pragma once
// A sprite frame drawn onto the canvas rotated, scaled about the pivot of
// the actor being drawn (pivot_x, pivot_y) and, when alpha is not 0, at one
// alpha for the whole frame. (x, y) is the middle of the frame's bottom
// edge in canvas pixels; rotation is in degrees, clockwise on screen;
// facing 2 draws the frame as authored, any other value mirrored.
#include <cstdint>

void draw_sprite_transformed(std::int32_t x, std::int32_t y, std::int16_t facing, std::int32_t sheet,
                             std::int32_t frame, float scale, float rotation, float alpha);
