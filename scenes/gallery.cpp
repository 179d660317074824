// The gallery: four picture cells in a 2 x 2 grid under a cursor. The
// progress marks of GameRecord.flag_list open cell 1 ("a1" shows it, "a2"
// lets it be opened); confirm on an open cell brings up the viewer, back
// goes to the title. Every command the call has not used is dropped.
//
// SceneState.step: 0 opening, 1 selection, 2 viewer. script_var1: cursor
// column (0, 1); script_var2: cursor row (0, 2); script_var3: the selected
// cell 1..4 (0 until the selection's first call).
#include <array>
#include <cstdint>
#include <string_view>

#include "actors/animation.h"
#include "physics/menu_input.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "scenes/gallery_steps.h"
#include "scenes/scene_blocks.h"
#include "scenes/scene_mechanics.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t result_cue = 2;
constexpr std::int16_t cursor_on_open_cell = 28;
constexpr std::int16_t cursor_elsewhere = 29;
constexpr double open_pause = 0.2;

// The animation each cell shows once it can be opened.
constexpr std::array<std::int16_t, 4> open_cell_anims{18, 21, 24, 27};

Actor& cursor() { return characters[gallery_cursor]; }

bool has_mark(std::string_view mark) {
    return fixed_text_view(game_record.flag_list).find(mark) != std::string_view::npos;
}

// Cell 1 moves on by one picture for a clear and by two for a clear with
// 8 points.
void show_marks() {
    std::int16_t t = 0;
    if (has_mark("a1")) t = 1;
    if (has_mark("a2")) t = 2;
    if (t > 0) {
        Actor& cell = characters[gallery_first_cell];
        set_actor_anim(cell, static_cast<float>(cell.anim + t));
        rt_sound_play(rt_cint32(sounds[result_cue]));
    }
}

void run_opening() {
    if (scene_state.step_timer == 20) show_marks();
    if (scene_state.step_timer == 99) next_scene_step();
}

bool selected_cell_opens() {
    const std::int16_t cell = scene_state.script_var3;
    if (cell < 1 || cell > 4) return false;
    const std::size_t k = static_cast<std::size_t>(cell - 1);
    return characters[gallery_first_cell + k].anim == open_cell_anims[k];
}

// Restarted only when its look changes.
void show_cursor_look(bool opens) {
    const std::int16_t look = opens ? cursor_on_open_cell : cursor_elsewhere;
    if (cursor().anim != look) set_actor_anim(cursor(), look);
}

void move_cursor(std::int16_t command) {
    if (command == MenuCommand::left) scene_state.script_var1 = 0;
    if (command == MenuCommand::right) scene_state.script_var1 = 1;
    if (command == MenuCommand::up) scene_state.script_var2 = 0;
    if (command == MenuCommand::down) scene_state.script_var2 = 2;
}

// The test is on the cell selected before this call's move.
void act_on_command(std::int16_t command, bool opens) {
    move_cursor(command);
    if (is_confirm_command(command) && opens) {
        next_scene_step();
        pause_scene(open_pause);
        game_record.anim_speed_factor = 1.0;
    }
    if (is_back_command(command)) {
        clear_menu_command();
        return_to_title_menu();
    }
}

// After a back the rest still runs, on the title's fresh scene state: it
// writes only the free slot 9 and the title's unused script_var3.
void run_selection() {
    const bool opens = selected_cell_opens();
    show_cursor_look(opens);
    const std::int16_t command = menu_command();
    if (command != 0) act_on_command(command, opens);
    cursor().x = scene_state.script_var1 != 0 ? 610.0 : 250.0;
    cursor().y = scene_state.script_var2 != 0 ? 520.0 : 280.0;
    scene_state.script_var3 = static_cast<std::int16_t>(scene_state.script_var1 + scene_state.script_var2 + 1);
}

}  // namespace

void run_gallery() {
    switch (scene_state.step) {
    case 0: run_opening(); break;
    case 1: run_selection(); break;
    case 2: run_gallery_viewer(); break;
    default: break;
    }
    clear_menu_command();
}
