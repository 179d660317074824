// The stage clear's result. Fewer than 8 points: the panel rests and the
// final banner follows at once. 8 points or more: the mark "a2", the
// panel's third picture and, when the player holds the panel's arm, a
// pinned picture and the panel's special sequence before the final banner.
#include <array>
#include <cstdint>

#include "actors/animation.h"
#include "actors/plus_list.h"
#include "actors/spawn_character.h"
#include "scenes/scene_mechanics.h"
#include "scenes/stage_clear_steps.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t winning_points = 8;
constexpr std::int32_t picture_at = 100;
constexpr std::int32_t special_at = 300;
constexpr std::int16_t longest_third_picture = 150;

struct PictureLook {
    float scene_id;  // compared exactly
    std::int16_t look;
};

// The picture after stage n; none after stage 4.
constexpr std::array<PictureLook, 3> picture_looks{{{5.1f, 13}, {5.2f, 14}, {5.3f, 15}}};

void spawn_picture() {
    for (const PictureLook& p : picture_looks) {
        if (scene_state.scene_id == p.scene_id) spawn_character(ActorKind::prop, 480, 540, Facing::right, p.look, 1);
    }
}

void run_win() {
    Actor& panel = stage_clear_panel();
    if (is_first_stage_clear()) {
        add_to_plus_list(game_record.flag_list, "a2");
        add_to_plus_list(game_record.arm_list, "a2");
    }
    if (scene_state.step_timer == 1) set_actor_anim(panel, panel.anim_attack3);
    if (player_holds_panel_arm()) {
        if (scene_state.step_timer == picture_at) spawn_picture();
        if (scene_state.step_timer == special_at) set_actor_anim(panel, panel.anim_special1);
        // The panel's frames move on from special 1 to special 2.
        if (panel.anim == panel.anim_special2) next_scene_step();
    } else if (panel.anim != panel.anim_attack3 || panel.anim_steps > longest_third_picture) {
        next_scene_step();
    }
}

}  // namespace

void run_stage_clear_result() {
    if (scene_state.script_var5 >= winning_points) {
        run_win();
        return;
    }
    if (scene_state.step_timer == 1) {
        Actor& panel = stage_clear_panel();
        set_actor_anim(panel, panel.anim_idle);
        next_scene_step();
    }
}
