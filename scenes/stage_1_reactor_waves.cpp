// Stage 1, step 1: reactor waves as the view's right edge passes 3100,
// 3400, 3800 and 4800 (sub-phases 0..3 in SceneState.script_var2), then the
// arena (sub-phase 4) in which the mid-stage boss fights between reactor
// pairs; once the boss is gone (sub-phase 5) the step ends.
#include <array>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "actors/anim_numbers.h"
#include "actors/spawn_character.h"
#include "physics/camera_orders.h"
#include "scenes/scene_mechanics.h"
#include "scenes/stage_1_steps.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t arena = 4;
constexpr std::int16_t arena_over = 5;
constexpr float reactor_y = 500;

// Where a reactor of a wave appears: a fixed x, or an offset from the
// view's edge as it is at the spawn.
enum class From : std::uint8_t { world, view_right, view_left };

struct ReactorSpawn {
    From from;
    float x;
    float facing;
};

struct Wave {
    float view_right_reaches;
    std::array<ReactorSpawn, 2> reactors;
    int count;
};

constexpr float l = Facing::left;
constexpr float r = Facing::right;

constexpr std::array<Wave, 4> waves{{
    {3100, {{{From::view_right, -50, l}}}, 1},
    {3400, {{{From::view_right, -50, r}}}, 1},
    {3800, {{{From::view_right, -50, l}, {From::view_left, 300, l}}}, 2},
    {4800, {{{From::world, 4300, l}, {From::world, 4500, r}}}, 2},
}};

void spawn_reactor(float x, float facing) {
    spawn_character(ActorKind::position_reactor, x, reactor_y, facing, 1, 1);
}

float reactor_x(const ReactorSpawn& s) {
    switch (s.from) {
    case From::view_right: return camera.right + s.x;
    case From::view_left: return camera.left + s.x;
    case From::world: break;
    }
    return s.x;
}

void start_arena() {
    scene_state.script_var2 = arena;
    set_mid_stage_boss_anim(StageBossAnim::walk);
    scene_state.step_timer = 1000;
}

void run_wave(std::int16_t sub_phase) {
    const Wave& wave = waves[static_cast<std::size_t>(sub_phase)];
    if (!(camera.right >= wave.view_right_reaches)) return;
    for (int n = 0; n < wave.count; ++n) {
        const ReactorSpawn& s = wave.reactors[static_cast<std::size_t>(n)];
        spawn_reactor(reactor_x(s), s.facing);
    }
    if (sub_phase + 1 == arena) {
        start_arena();
    } else {
        scene_state.script_var2 = static_cast<std::int16_t>(sub_phase + 1);
    }
}

// Reactor pairs closing in at arena timers 1200, 1600 and 2000 (2400 lies
// outside the window).
void spawn_arena_pair() {
    const std::int32_t t = scene_state.step_timer;
    if (!(t > 1100 && t <= 2398 && every_steps(400))) return;
    const float d = static_cast<float>(t - 1200) * 0.45f;
    spawn_reactor(3960 + d, r);
    spawn_reactor(4800 - d, l);
}

// The boss walks in, is stopped at x 4320 and leaps out at timer 2600. It
// counts as gone once its slot holds no stage boss any more.
void run_arena() {
    using A = StageBossAnim;
    Actor& boss = mid_stage_boss();
    if (boss.x > 4320 && boss.anim == A::walk && boss.layer == -1 && scene_state.script_var1 != 0) {
        set_mid_stage_boss_anim(A::idle);
        boss.x = 4320;
    }
    spawn_arena_pair();
    if (scene_state.step_timer == 2600) set_mid_stage_boss_anim(A::leap);
    if (mid_stage_boss().kind != ActorKind::stage_boss) {
        scene_state.script_var1 = 0;
        scene_state.script_var2 = arena_over;
        next_scene_step();
    }
}

void run_sub_phase() {
    const std::int16_t sub_phase = scene_state.script_var2;
    if (sub_phase >= 0 && sub_phase < arena) {
        run_wave(sub_phase);
    } else if (sub_phase == arena) {
        run_arena();
    }
}

void order_camera() {
    if (scene_state.script_var2 == arena) {
        set_camera_pan(1.0f, 3890.0f, floor_view_top, 8.0f);
        set_camera_bounds(3890, 4850, 0, 800);
    } else {
        set_camera_pan(4.0f, -500.0f, floor_view_top, 8.0f);
        if (camera.left < 2585) set_camera_bounds(2585, 12000, 0, 800);
    }
    if (scene_state.script_var2 == arena_over) set_camera_bounds(0, 0, 0, 0);
}

}  // namespace

void run_stage_1_reactor_waves() {
    if (scene_state.script_var2 < arena && every_steps(150)) spawn_enemy_group(1, ActorKind::grunt, 0, 0);
    if (scene_state.step_timer == 1) {
        for (float x : {3300.0f, 3900.0f, 4200.0f}) spawn_character(ActorKind::grunt, x, 500, l, 6, 2);
    }
    run_sub_phase();
    order_camera();
}
