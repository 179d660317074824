/*
 * Shared step, command and scene-change helpers over the global scene_state and menu_input. Blocks
 * call them during the director's pass, so a change made here is what every later block in the
 * same call reads.
 */
#include "scenes/scene_mechanics.h"

#include "physics/menu_input.h"
#include "platform/rt_time.h"
#include "scenes/load_scene.h"
#include "scenes/scene_id.h"
#include "shell/shared_state.h"

void next_scene_step() {
    scene_state.step = static_cast<std::uint8_t>(scene_state.step + 1);
    scene_state.step_timer = 0;
}

std::int16_t menu_command() { return menu_input.command; }

void clear_menu_command() { menu_input.command = MenuCommand::none; }

bool is_back_command(std::int16_t command) { return command == MenuCommand::button_a; }

bool is_confirm_command(std::int16_t command) { return command == MenuCommand::button_c; }

// Directions are ±1 and ±2, so only commands above 2 count as buttons.
bool is_button_command(std::int16_t command) { return command > 2; }

bool is_horizontal_command(std::int16_t command) { return command == 1 || command == -1; }

bool is_vertical_command(std::int16_t command) { return command == 2 || command == -2; }

void pause_scene(double seconds) { rt_delay(seconds); }

// No load runs: only these four fields change, which is why the stage's characters and blocks
// survive.
void enter_scene_in_place(float id) {
    scene_state.step_timer = 0;
    scene_state.step = 0;
    scene_state.input_mode = GameMode::menu;
    scene_state.scene_id = id;
}

// The step and timer are written after load_scene, so these values are the ones that stand once
// the load is done.
void return_to_title_menu() {
    load_scene(SceneId::title);
    scene_state.step_timer = 1;
    scene_state.step = 1;
}
