// The title: an intro in which the title figure rises until its hold frame
// or a button, then a menu of three items (game start, gallery, room) with
// the cursor in SceneState.script_var1, drawn by the scene overlay.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "actors/animation.h"
#include "actors/plus_list.h"
#include "physics/camera_orders.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "scenes/load_scene.h"
#include "scenes/scene_blocks.h"
#include "scenes/scene_id.h"
#include "scenes/scene_mechanics.h"
#include "shell/shared_state.h"

namespace {

constexpr std::size_t title_figure = 4;  // the loader's slot for it
constexpr double intro_hold_seconds = 5000.0;  // a frame this long ends the intro
constexpr std::int16_t figure_behind_menu = 11;
constexpr double skip_pause = 0.4;
constexpr double cursor_pause = 0.2;

enum TitleItem : std::int16_t { game_start = 1, gallery = 2, room = 3 };

// When the hold frame and a button come in the same call the step moves on
// once, not twice: the title has nothing in a step 2 and would stay there.
void run_intro() {
    bool advanced = false;
    if (characters[title_figure].frame_duration >= intro_hold_seconds) {
        next_scene_step();
        advanced = true;
    }
    if (is_button_command(menu_command())) {
        if (!advanced) next_scene_step();
        clear_menu_command();
        pause_scene(skip_pause);
    }
}

// Up (2) goes to the item before, down (-2) to the one after; the ends
// hold (as written, anything above 2 becomes 3).
void move_cursor(std::int16_t command) {
    const float c = command;
    const float moved = static_cast<float>(scene_state.script_var1) - c / std::fabs(c);
    scene_state.script_var1 = rt_cint16(moved);
    if (scene_state.script_var1 < game_start) scene_state.script_var1 = game_start;
    if (scene_state.script_var1 > gallery) scene_state.script_var1 = room;
    pause_scene(cursor_pause);
    clear_menu_command();
}

// The gallery reads only the flag list: the marks of progress are copied
// from the owned-arms list, where the stage clear saved them.
void copy_progress_marks() {
    for (std::string_view mark : {"a1", "a2"}) {
        if (fixed_text_view(game_record.arm_list).find(mark) != std::string_view::npos) {
            add_to_plus_list(game_record.flag_list, mark);
        }
    }
}

// A load clears the cursor, so once one scene is loaded the later tests
// fail.
void open_item() {
    if (scene_state.script_var1 == game_start) load_scene(SceneId::arms_menu);
    if (scene_state.script_var1 == gallery) {
        load_scene(SceneId::gallery);
        copy_progress_marks();
    }
    if (scene_state.script_var1 == room) load_scene(SceneId::room);
    clear_menu_command();
}

void run_menu() {
    if (scene_state.step_timer == 1) {
        set_actor_anim(characters[title_figure], figure_behind_menu);
        rt_sound_loop(rt_cint32(music_handle));
        scene_state.script_var1 = game_start;
    }
    if (is_vertical_command(menu_command())) move_cursor(menu_command());
    if (is_confirm_command(menu_command())) open_item();
}

}  // namespace

void run_title_menu() {
    set_camera_pan(1.0f, 0.0f, 0.0f, 8.0f);
    set_fixed_text(game_record.flag_list, "");
    if (scene_state.step == 0) {
        run_intro();
    } else if (scene_state.step == 1) {
        run_menu();
    }
}
