#pragma once
// The state of the running scene, driven by the scene director.
#include <cstdint>

#include "shell/fixed_text.h"

// SceneState.input_mode: what read_player_input does with the controls.
// title_menu and no_input are never stored.
struct GameMode {
    enum : std::int16_t {
        title_menu = -1,
        play = 0,
        no_input = 1,
        menu = 2,
    };
};

struct SceneState {
    std::uint8_t step;
    float scene_id;  // SceneId: -1 title, 0 arms menu, 1 stage 1, ...
    std::int32_t step_timer;
    std::int16_t input_mode;  // GameMode
    std::int16_t world_width;
    std::int16_t world_height;
    std::int16_t last_layer;
    std::int16_t script_var1;
    std::int16_t script_var2;
    std::int16_t script_var3;
    std::int16_t script_var4;
    std::int16_t script_var5;
    std::int16_t boss_slot;
    std::int16_t saved_boss_hp;
    FixedText<10000> text;
};
