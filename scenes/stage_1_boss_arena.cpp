// Stage 1, step 3: the view held on the arena (left 8500, top 259) with the
// player inside x 8500..9500; the stage boss drops in from above, and once
// it is beaten (state 9) and has come to rest on a block the stage clear
// takes over in place, with everything of the stage still there.
#include "actors/anim_numbers.h"
#include "actors/spawn_character.h"
#include "physics/camera_orders.h"
#include "platform/rt_checked.h"
#include "scenes/scene_id.h"
#include "scenes/scene_mechanics.h"
#include "scenes/stage_1_steps.h"
#include "shell/shared_state.h"

namespace {

// The slot is taken only from a stage boss just made: a refused spawn
// leaves last_spawned naming some other character.
void spawn_stage_boss() {
    if (!try_spawn_character(ActorKind::stage_boss, 9300, -200, Facing::left, 9, StageBossVariant::final_boss)) {
        return;
    }
    if (rt_at(characters, last_spawned).kind == ActorKind::stage_boss) scene_state.boss_slot = last_spawned;
}

bool stage_boss_beaten_and_landed() {
    const Actor& boss = rt_at(characters, scene_state.boss_slot);
    return boss.state == ActorState::immune && boss.standing_block != 0;
}

}  // namespace

void run_stage_1_boss_arena() {
    set_camera_pan(1.0f, 8500.0f, floor_view_top, 4.0f);
    set_camera_bounds(8500, 9500, 0, 800);
    if (scene_state.step_timer == 1) spawn_stage_boss();
    if (stage_boss_beaten_and_landed()) enter_scene_in_place(SceneId::stage_1_clear);
}
