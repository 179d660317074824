// The stage clear's bonus game: two walkers cross the view from both
// edges; a press of B, C or D while they meet scores a point, flips the
// panel's picture and sends them off again from the middle, faster. A
// press counts at most once per pass: both walkers show animation 6 until
// the first one turns at an edge. The game ends at the time limit
// (GameRecord.gauge steps) or at 8 points; holding the panel's arm makes
// each point count twice.
#include <cmath>
#include <cstdint>

#include "actors/animation.h"
#include "actors/remove_characters.h"  // find_character_of_kind
#include "actors/spawn_character.h"
#include "physics/menu_input.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "render/layers.h"
#include "scenes/scene_mechanics.h"
#include "scenes/stage_clear_steps.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t meet_cue = 3;
constexpr std::int16_t walking = 5;  // a press may score
constexpr std::int16_t walked_off = 6;
constexpr float start_speed = 700.0f;
constexpr double meeting_distance = 250.0;
constexpr std::int16_t shortest_game = 60;
constexpr std::int16_t winning_points = 8;

std::int16_t spawn_walker(float x, std::int16_t facing) {
    spawn_character(ActorKind::prop, x, camera.bottom - 200.0f, facing, walking, 3);
    rt_at(characters, last_spawned).scratch1 = start_speed;
    return last_spawned;
}

void start_game() {
    free_layer_images();
    rt_sound_loop(rt_cint32(music_handle));
    scene_state.script_var2 = spawn_walker(camera.left, Facing::right);
    scene_state.script_var3 = spawn_walker(camera.right, Facing::left);
    scene_state.script_var1 = rt_cint16(find_character_of_kind(ActorKind::scene_panel));
    if (game_record.gauge < shortest_game) game_record.gauge = shortest_game;
}

// Both walkers jump to the middle of the view at one new height and speed.
void score(Actor& w1, Actor& w2) {
    play_sound_effect(meet_cue);
    scene_state.script_var4 = scene_state.script_var4 == 0 ? 1 : 0;
    Actor& panel = stage_clear_panel();
    set_actor_anim(panel, scene_state.script_var4 == 0 ? panel.anim_attack1 : panel.anim_attack2);
    const float speed_draw = rt_rnd();
    const float speed = std::floor(speed_draw * 500.0f) + 1400.0f;
    w1.scratch1 = speed;
    w2.scratch1 = speed;
    const float height_draw = rt_rnd();
    const double y = camera.top + 200.0f + std::floor(height_draw * 200.0f);
    w1.y = y;
    w2.y = y;
    w1.x = camera.left + 480.0f;
    w2.x = camera.left + 480.0f;
    scene_state.script_var5 = static_cast<std::int16_t>(scene_state.script_var5 + 1);
    if (player_holds_panel_arm()) scene_state.script_var5 = static_cast<std::int16_t>(scene_state.script_var5 + 1);
}

// Button A and the directions are neither used nor cleared.
void press(Actor& w1, Actor& w2) {
    if (w1.anim == walking) {
        if (std::fabs(w1.x - w2.x) < meeting_distance) score(w1, w2);
        set_actor_anim(w1, walked_off);
        set_actor_anim(w2, walked_off);
    }
    clear_menu_command();
}

}  // namespace

void run_stage_clear_bonus_game() {
    if (scene_state.step_timer == 1) start_game();
    Actor& w1 = rt_at(characters, scene_state.script_var2);
    Actor& w2 = rt_at(characters, scene_state.script_var3);
    if (menu_command() > MenuCommand::button_a) press(w1, w2);
    if (scene_state.step_timer >= game_record.gauge || scene_state.script_var5 >= winning_points) {
        next_scene_step();
        w1.kind = ActorKind::free;
        w2.kind = ActorKind::free;
    }
}
