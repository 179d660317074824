// The gallery's viewer: a full-screen panel of the selected cell, in slot
// 10. Cell 1 has a list of seven pictures that left and right page
// through, with "<" and ">" printed while there is more on that side; the
// other cells have none. Some pictures play at a wandering speed. Back
// closes the viewer and returns to the selection on the same cell.
//
// SceneState.script_var4: the position of the shown picture in the list,
// 1 based; it follows the panel when its frames move on by themselves.
#include <array>
#include <cstdint>
#include <string_view>

#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "actors/spawn_character.h"
#include "platform/rt_number.h"
#include "platform/rt_text.h"
#include "scenes/gallery_steps.h"
#include "scenes/scene_mechanics.h"
#include "scenes/stop_all_sounds.h"
#include "shell/shared_state.h"

namespace {

constexpr std::array<std::int16_t, 4> panel_looks{9, 27, 56, 73};
constexpr std::string_view first_cell_pictures = "+9+10+13+11+14+12+15";
constexpr std::size_t most_pictures = 7;
constexpr rt_font arrow_font = 16;  // built in
constexpr double close_pause = 0.3;

// Pictures shown at a wandering speed.
constexpr std::int16_t lively_pictures[] = {10, 11, 13, 14, 28, 31, 33, 34, 35, 36,
                                           37, 50, 51, 54, 56, 57, 58, 75, 77, 78};

struct PictureList {
    std::array<std::int16_t, most_pictures + 1> anim{};  // 1 based
    std::int16_t n = 0;
};

Actor& panel() { return characters[gallery_viewer]; }

// The numbers after each "+" of the text, each read up to the next "+".
PictureList picture_list(std::int16_t cell) {
    PictureList list;
    if (cell != 1) return list;
    std::size_t at = 0;
    for (std::size_t t = 1; t <= most_pictures; ++t) {
        at = first_cell_pictures.find('+', at);
        at += 1;
        const std::size_t next = first_cell_pictures.find('+', at);
        const std::size_t end = next == std::string_view::npos ? first_cell_pictures.size() : next;
        list.anim[t] = rt_cint16(rt_val(first_cell_pictures.substr(at, end - at)));
    }
    list.n = static_cast<std::int16_t>(most_pictures);
    return list;
}

void open_panel() {
    const std::int16_t cell = scene_state.script_var3;
    const float look = cell >= 1 && cell <= 4 ? panel_looks[static_cast<std::size_t>(cell - 1)] : 0.0f;
    spawn_character(ActorKind::scene_panel, camera.left + 480.0f, camera.bottom - 1.0f, Facing::right, look, 1);
    scene_state.script_var4 = 1;
}

void follow_panel(const PictureList& list) {
    for (std::int16_t t = 1; t <= list.n; ++t) {
        if (panel().anim == list.anim[static_cast<std::size_t>(t)]) scene_state.script_var4 = t;
    }
}

// Printed onto the screen image during the logic step.
void print_arrows(const PictureList& list) {
    rt_set_font(arrow_font);
    if (scene_state.script_var4 > 1) rt_print_string(10, 300, "<");
    if (scene_state.script_var4 < list.n) rt_print_string(930, 300, ">");
    rt_set_font(game_record.font_large);
}

bool is_lively(std::int16_t anim) {
    for (std::int16_t lively : lively_pictures) {
        if (anim == lively) return true;
    }
    return false;
}

void set_speed() {
    if (!is_lively(panel().anim)) {
        game_record.anim_speed_factor = 1.0;
        return;
    }
    if (is_multiple(static_cast<float>(scene_state.step_timer), 100.0f) != 0.0f) {
        game_record.anim_speed_factor = static_cast<double>(rt_rnd() * 0.7f + 0.65f);
    }
}

// Past either end the position is put back and nothing else happens; a
// cell without pictures never reaches the list.
void browse(std::int16_t command, const PictureList& list) {
    scene_state.script_var4 = static_cast<std::int16_t>(scene_state.script_var4 + command);
    if (scene_state.script_var4 < 1) {
        scene_state.script_var4 = 1;
    } else if (scene_state.script_var4 > list.n) {
        scene_state.script_var4 = list.n;
    } else {
        set_actor_anim(panel(), list.anim[static_cast<std::size_t>(scene_state.script_var4)]);
    }
}

// The step timer runs on: the selection does not time anything.
void close_viewer() {
    scene_state.step = 1;
    panel().kind = ActorKind::free;
    stop_all_sounds();
    clear_menu_command();
    pause_scene(close_pause);
}

}  // namespace

void run_gallery_viewer() {
    if (scene_state.step_timer == 1) open_panel();
    const PictureList list = picture_list(scene_state.script_var3);
    follow_panel(list);
    print_arrows(list);
    set_speed();
    if (is_horizontal_command(menu_command())) browse(menu_command(), list);
    if (is_back_command(menu_command())) close_viewer();
}
