#pragma once
// What every scene block of the director shares: ending a step, reading and
// clearing the menu command, pausing, and the two ways of changing scene
// besides a plain load.
#include <cstdint>

// SceneState.step + 1 (8 bits: 255 wraps to 0), step timer 0. The rest of
// the call that makes the change sees timer 0, the next call 1.
void next_scene_step();

// MenuInput.command as the blocks read it. A command stays until a block
// or the scene loader clears it.
std::int16_t menu_command();
void clear_menu_command();
bool is_back_command(std::int16_t command);        // 4
bool is_confirm_command(std::int16_t command);     // 6
bool is_button_command(std::int16_t command);      // any of 4..7 (above 2)
bool is_horizontal_command(std::int16_t command);  // left or right
bool is_vertical_command(std::int16_t command);    // up or down

// Blocks the game thread: no logic step runs and no frame is drawn.
void pause_scene(double seconds);

// Switches the running scene to `id` without a load (stage clear, game
// over): step 0, timer 0, menu input. Characters, blocks and pictures stay.
void enter_scene_in_place(float id);

// From the gallery or the room: loads the title and puts it in its menu
// step at timer 1, so the title block, later in the director's order,
// opens the menu in this same call.
void return_to_title_menu();
