// One full logic step (every step procedure in the scheduler's order) of a
// crowded stage: 100 characters, 99 player projectiles and 100 blocks.
// Target: under 0.1 ms on one core.
//
// The world is put back every 250 steps so it stays crowded: characters
// walk and fall onto floors, sloped and one-way platforms; the projectiles
// drift in view (motion 10, which lasts 300 steps), so the
// pools stay full: each projectile meets every block and every character
// in every step.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "actors/spawn_character.h"
#include "actors/spawn_projectile.h"
#include "headless.h"
#include "physics/active_lists.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

constexpr int steps_per_world = 250;

// Two-frame looping animations with boxes for every sprite set in use.
void write_scripts() {
    const std::int16_t sets[] = {ActorKind::player, ActorKind::grunt, ActorKind::shot};
    for (std::int16_t set : sets) {
        for (std::int64_t anim = 0; anim <= 20; ++anim) {
            set_anim_script(set, anim, 1,
                            "fd t0.1 fn fc c2 xa-20 ya-100 xb20 yb0 c3 xa10 ya-70 xb60 yb-40 fn "
                            "fg g1 i1 x0 y0 r0 s0 a0 t0 fn");
            set_anim_script(set, anim, 2, "fd t0.1 a" + std::to_string(anim) + " fn fc c2 xa-20 ya-90 xb20 yb0 fn");
        }
    }
}

void build_world() {
    reset_game_state();
    gravity = 2000;
    ground_friction = 0.6f;
    step_dt = 0.016f;
    frame_period = 0.016;
    game_clock = 100;
    scene_state.scene_id = 1;
    scene_state.world_width = 12000;
    scene_state.world_height = 800;
    camera.width = 960;
    camera.height = 540;
    camera.right = 959;
    camera.bottom = 539;
    write_scripts();

    add_block(4, 0, 12000, 700, 760, 700, 760);
    for (int k = 1; k < 100; ++k) {
        const float left = static_cast<float>(100 * k);
        const float top = static_cast<float>(450 + (k % 5) * 40);
        const float slope = static_cast<float>((k % 3) - 1) * 20;
        add_block(k % 4 == 0 ? 6 : 4, left, left + 80, top, top + 30, top + slope, top + 30 + slope);
    }
    spawn_character(ActorKind::player, 480, 600, 2, 1, 0);
    for (int k = 2; k <= 100; ++k) {
        spawn_character(ActorKind::grunt, static_cast<float>(100 * k + 37), 300, static_cast<float>(1 + k % 2), 1, 1);
        Actor& a = characters[static_cast<std::size_t>(last_spawned)];
        a.vx = (k % 2 == 0) ? 120 : -120;
        a.frame_has_move = 1;  // keeps walking: no friction
    }
    for (int k = 1; k <= 99; ++k) {
        spawn_projectile(ActorKind::shot, static_cast<float>(10 + 9 * k), 100, 2, 8, 10, SpawnPool::projectile);
    }
}

void BM_LogicStep(benchmark::State& state) {
    headless_reset(36'000'000);
    int steps = 0;
    build_world();
    for (auto _ : state) {
        if (steps == steps_per_world) {
            state.PauseTiming();
            build_world();
            steps = 0;
            state.ResumeTiming();
        }
        game_clock = game_clock + 0.016;
        run_logic_steps();
        ++steps;
    }
    state.counters["characters"] = active_character_count;
    state.counters["projectiles"] = active_projectile_count - 1;
    state.counters["blocks"] = active_block_count - 1;
    state.counters["target_ms"] = 0.1;
}
BENCHMARK(BM_LogicStep)->Unit(benchmark::kMicrosecond);

}  // namespace
