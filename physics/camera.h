#pragma once
// The rectangle of the world the next frame shows, the player's confinement
// box, a scripted pan order and custom bounds. 0 switches each limit off.
#include <cstdint>

// Camera.pan_mode. Only set_camera_pan tells the values apart (from_player
// is stored as both); update_camera pans toward both targets for any value
// but off.
struct PanMode {
    enum : std::int16_t {
        off = 0,
        both = 1,
        horizontal = 2,
        vertical = 3,
        from_player = 4,
    };
};

struct Camera {
    float left;
    float right;   // normally left + width - 1
    float top;
    float bottom;  // normally top + height - 1
    float width;   // of the world region shown; smaller only while zoomed
    float height;
    std::int16_t player_min_x;
    std::int16_t player_max_x;
    std::int16_t player_min_y;
    std::int16_t player_max_y;
    std::int16_t pan_mode;  // PanMode; 0 = follow the player
    std::int16_t pan_x;     // target left edge
    std::int16_t pan_y;     // target top edge
    float pan_speed;        // pixels per logic step on each axis
    std::int16_t bounds_on;  // 1: clamp to the bounds below, not the level
    std::int16_t bounds_min_x;
    std::int16_t bounds_max_x;
    std::int16_t bounds_min_y;
    std::int16_t bounds_max_y;
};
