#pragma once
// What the game keeps across scenes: progress, equipped arms, fonts, the arm
// icon sheet and the saved settings.
#include <cstdint>

#include "shell/fixed_text.h"

struct GameRecord {
    std::int16_t start_lives;
    std::int16_t lives;
    std::int16_t arm2_type;
    std::int16_t arm3_type;
    std::int16_t arm2_id;
    std::int16_t arm3_id;
    std::int16_t last_equipped_arm;
    std::int16_t icon_width;
    std::int16_t icon_height;
    std::int32_t arm_icons;  // image: icons side by side, type n at x = (n - 1) * icon_width
    double anim_speed_factor;
    std::int16_t arms_menu_side;
    std::int16_t gauge;
    FixedText<200> arm_list;  // owned arm types as "+n+" marks, plus director marks
    FixedText<200> flag_list;
    std::int32_t font_large;
    std::int32_t font_small;
    std::int16_t fullscreen;
};
