/*
 * Drives the frames of the game. Each iteration restores the player slot if it is empty, then
 * paces, steps and renders. Keys come last: key 1 toggles full screen, and Esc quits from the
 * title or returns to it from any other scene.
 */
#include "shell/main_loop.h"

#include "platform/rt_display.h"
#include "platform/rt_number.h"
#include "platform/rt_program.h"
#include "platform/rt_time.h"
#include "render/frame_render.h"
#include "scenes/load_scene.h"
#include "scenes/scene_id.h"
#include "shell/frame_pacer.h"
#include "shell/mem_block.h"
#include "shell/shared_state.h"

namespace {

constexpr int scan_esc = 1;
constexpr int scan_key_1 = 2;
constexpr double key_pause = 0.5;

void toggle_fullscreen() {
    // The new choice goes into game_record.fullscreen, the field the settings file writes.
    if (rt_get_fullscreen() > 0) {
        game_record.fullscreen = 0;
        rt_set_fullscreen(RtFullscreen::off, false);
    } else {
        game_record.fullscreen = 1;
        rt_set_fullscreen(RtFullscreen::square_pixels, true);
    }
    rt_delay(key_pause);
}

void leave_or_quit() {
    if (scene_state.scene_id == SceneId::title) {
        // game_main stops calling run_main_iteration once quit_flag is 1.
        quit_flag = 1.0f;
        return;
    }
    load_scene(SceneId::title);
    rt_delay(key_pause);
}

}  // namespace

void run_main_iteration() {
    // Every scene spawns the player, so this reloads at most once in a row.
    if (characters[1].kind == 0) load_scene(SceneId::arms_menu);
    pace_frame();
    run_logic_steps();
    render_frame();
    // Held keys repeat once per iteration, about every 0.5 s.
    if (rt_round(key_state[scan_key_1]) != 0) toggle_fullscreen();
    if (key_state[scan_esc] != 0) leave_or_quit();
}

void free_layer_memory() {
    // Slot 0 is skipped, and a layer whose descriptor holds no block is left alone.
    for (std::size_t n = 1; n < layers.size(); ++n) {
        MemBlock& mem = layers[n].mem;
        if (mem.data != nullptr) free_mem_block(mem);
    }
}

void shut_down() {
    free_layer_memory();
    rt_end(0);
}
