// Stage 1, step 0: the view led from the player until its right edge
// passes 2400, then held on the opening area (left 1800, top 259) with the
// player kept inside x 1800..2800; a hover attacker and three grunts, a
// grunt from the right every 150 steps while the view is short of 2400,
// and the mid-stage boss once the view passes 2200.
#include "actors/actor_helpers.h"
#include "actors/anim_numbers.h"
#include "actors/remove_characters.h"
#include "actors/spawn_character.h"
#include "physics/camera_orders.h"
#include "platform/rt_number.h"
#include "scenes/stage_1_steps.h"
#include "shell/shared_state.h"

namespace {

constexpr float held_view_from = 2400;

void order_camera() {
    if (camera.right <= held_view_from) {
        set_camera_pan(4.0f, -300.0f, floor_view_top, 8.0f);
    } else {
        set_camera_pan(1.0f, 1800.0f, floor_view_top, 4.0f);
        set_camera_bounds(1800, 2800, 259, 800);
    }
}

void spawn_opening_cast() {
    spawn_character(ActorKind::hover_attacker, 2610, 0, Facing::left, 1, 1);
    for (int t = 0; t <= 2; ++t) {
        spawn_character(ActorKind::grunt, static_cast<float>(1000 + 600 * t), 450, Facing::right, 6, 2);
    }
}

// The boss is made walking at x 1000; once it has come past 2320 still
// walking it is sent on with its lunge.
void create_or_nudge_mid_stage_boss() {
    if (camera.right > 2200 && scene_state.script_var1 == 0) {
        spawn_character(ActorKind::stage_boss, 1000, 500, Facing::right, StageBossAnim::walk,
                        StageBossVariant::waiting);
        scene_state.script_var1 = rt_cint16(find_character_of_kind(ActorKind::stage_boss));
    }
    if (scene_state.script_var1 != 0) {
        const Actor& boss = mid_stage_boss();
        if (boss.x > 2320 && boss.anim == StageBossAnim::walk) set_mid_stage_boss_anim(StageBossAnim::lunge);
    }
}

}  // namespace

void run_stage_1_opening() {
    order_camera();
    if (scene_state.step_timer == 1) spawn_opening_cast();
    if (camera.right < held_view_from && every_steps(150)) spawn_enemy_group(1, ActorKind::grunt, 0, 0);
    create_or_nudge_mid_stage_boss();
}
