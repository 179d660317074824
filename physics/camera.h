#pragma once
// The rectangle of the world the next frame shows, the player's confinement
// box, a scripted pan order and custom bounds. 0 switches each limit off.
#include <cstdint>

struct Camera {
    float left;
    float right;
    float top;
    float bottom;
    float width;
    float height;
    std::int16_t player_min_x;
    std::int16_t player_max_x;
    std::int16_t player_min_y;
    std::int16_t player_max_y;
    std::int16_t pan_mode;  // PanMode; 0 = follow the player
    std::int16_t pan_x;
    std::int16_t pan_y;
    float pan_speed;  // pixels per logic step on each axis
    std::int16_t bounds_on;
    std::int16_t bounds_min_x;
    std::int16_t bounds_max_x;
    std::int16_t bounds_min_y;
    std::int16_t bounds_max_y;
};
