// Stage 1: four steps over the 12000 x 800 world (SceneState.step): the
// opening, the reactor waves with the mid-stage arena, the scrolling run
// and the boss arena. One step runs per call; a step begun in this call
// starts in the next one, at step timer 1.
#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "platform/rt_checked.h"
#include "scenes/scene_blocks.h"
#include "scenes/stage_1_steps.h"
#include "shell/shared_state.h"

bool every_steps(std::int32_t n) {
    return is_multiple(static_cast<float>(scene_state.step_timer), static_cast<float>(n)) != 0.0f;
}

Actor& mid_stage_boss() { return rt_at(characters, scene_state.script_var1); }

void set_mid_stage_boss_anim(float anim) {
    if (scene_state.script_var1 != 0) set_actor_anim(mid_stage_boss(), anim);
}

void run_stage_1() {
    switch (scene_state.step) {
    case 0: run_stage_1_opening(); break;
    case 1: run_stage_1_reactor_waves(); break;
    case 2: run_stage_1_scrolling_run(); break;
    case 3: run_stage_1_boss_arena(); break;
    default: break;
    }
}
