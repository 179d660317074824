// The game as built, with its title held in the menu step: start-up, main
// loop and shutdown are the game's own; before every iteration the title is
// put in step 1 past its 60 quiet steps, with the first entry selected, so
// the three kana labels show in the stand-in font whatever the scene
// director does with the intro. Esc ends it like the game.
#include <cstdint>

#include "platform/rt_program.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

constexpr float scene_title = -1.0f;
constexpr std::int32_t first_label_step = 61;

void hold_title_menu(std::int32_t frame) {
    if (scene_state.scene_id != scene_title) return;
    scene_state.step = 1;
    scene_state.step_timer = first_label_step + frame;
    scene_state.script_var1 = 1;
}

}  // namespace

void game_main() {
    start_up();
    std::int32_t frame = 0;
    do {
        hold_title_menu(frame++);
        run_main_iteration();
    } while (quit_flag != 1.0f);
    shut_down();
}
