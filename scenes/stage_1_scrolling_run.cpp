// Stage 1, step 2: the view led from the player at top 259; twelve
// formations laid out at once between x 5200 and 8375, grunts from behind
// the left edge every 200 steps for the first 1000, and a grunt from the
// right every 150 steps while the view is short of 7000.
#include "actors/actor_helpers.h"
#include "actors/spawn_character.h"
#include "physics/camera_orders.h"
#include "scenes/stage_1_steps.h"
#include "shell/shared_state.h"

namespace {

void lay_out_formations() {
    for (int t = 0; t <= 5; ++t) {
        spawn_enemy_group(2, ActorKind::grunt, static_cast<float>(5200 + 575 * t), 450);
        spawn_enemy_group(3, ActorKind::grunt, static_cast<float>(5500 + 575 * t), 450);
    }
}

}  // namespace

void run_stage_1_scrolling_run() {
    set_camera_pan(4.0f, -300.0f, floor_view_top, 8.0f);
    if (scene_state.step_timer < 1000 && every_steps(200)) {
        spawn_character(ActorKind::grunt, camera.left - 200, camera.bottom, Facing::right, 10, 3);
    }
    if (camera.right < 7000 && every_steps(150)) spawn_enemy_group(1, ActorKind::grunt, 0, 0);
    if (scene_state.step_timer == 1) lay_out_formations();
}
