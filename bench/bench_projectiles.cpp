// The projectile pass over a full pool (99 shots): every motion in flight,
// homing shots already aimed, 30 characters in the world; and the step in
// which every shot of the pool aims at once over 96 candidates (the homing
// search, which each shot makes only once).
// Target: a step over a full pool well under 20 us.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "behaviour/projectile_motion.h"
#include "physics/active_lists.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t target_anim = 1;

void reset_world() {
    reset_game_state();
    hurt_boxes.assign(2, Box{});
    attack_boxes.assign(2, Box{});
    camera.left = 0;
    camera.top = 0;
    camera.right = 959;
    camera.bottom = 539;
    camera.width = 960;
    camera.height = 540;
}

// Grunts and hover attackers across the view, every other one ahead of
// the shots.
void place_targets(std::int16_t last_slot) {
    set_anim_script(ActorKind::grunt, target_anim, 1, "fd s1 t5000 a0 fn fc c2 xa-20 ya-100 xb20 yb0 fn fg fn");
    set_anim_script(ActorKind::hover_attacker, target_anim, 1,
                    "fd s4 t5000 a0 fn fc c2 xa-40 ya-60 xb40 yb0 c2 xa-10 ya-90 xb10 yb-60 fn fg fn");
    for (std::int16_t slot = 4; slot <= last_slot; ++slot) {
        Actor& c = characters[static_cast<std::size_t>(slot)];
        c.kind = slot % 2 ? ActorKind::grunt : ActorKind::hover_attacker;
        c.slot = slot;
        c.anim = target_anim;
        c.frame = 1;
        c.hp = 5;
        c.layer = 1;
        c.state = 1;
        c.x = 30.0 * slot;
        c.y = 200 + (slot * 37) % 300;
    }
}

// Shot k flies motion k mod 16 + 1, half of them facing left; piercing
// shots fall or run, boomerangs are linked to arm 2.
void fill_pool(bool aim_all) {
    characters[2].kind = ActorKind::arm;
    characters[2].slot = 2;
    characters[2].anim = 37;
    for (std::int16_t slot = 1; slot <= 99; ++slot) {
        Actor& p = projectiles[static_cast<std::size_t>(slot)];
        p.kind = ActorKind::shot;
        p.slot = slot;
        p.motion = aim_all ? std::int16_t{5} : static_cast<std::int16_t>(slot % 16 + 1);
        p.facing = slot % 2 ? 2 : 1;
        p.x = 400 + 3 * slot;
        p.y = 300 + slot % 50;
        p.anim = 8;
        p.anim_defeat = 5;
        p.age = static_cast<std::int16_t>(slot % 12);
        if (p.motion == 8) p.anim = slot % 3 ? 15 : 17;
        if (p.motion == 8) p.anim_defeat = 17;
        if (p.motion == 9) {
            p.anim = 21;
            p.anim_defeat = 21;
            p.scratch1 = 2;
        }
    }
}

// Times update_projectiles alone; the pool is put back before each step.
void run_steps(benchmark::State& state) {
    const ActorPool start = projectiles;
    build_active_lists();
    for (auto _ : state) {
        projectiles = start;
        const auto t0 = std::chrono::steady_clock::now();
        update_projectiles();
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(projectiles[50].x);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

void BM_ProjectilesFullPool(benchmark::State& state) {
    reset_world();
    place_targets(33);
    fill_pool(false);
    // Aimed and drawn once, as in play; the ages then start again.
    build_active_lists();
    update_projectiles();
    for (std::int16_t slot = 1; slot <= 99; ++slot) {
        Actor& p = projectiles[static_cast<std::size_t>(slot)];
        p.kind = ActorKind::shot;
        p.age = static_cast<std::int16_t>(slot % 12);
    }
    run_steps(state);
}
BENCHMARK(BM_ProjectilesFullPool)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ProjectilesAllAiming(benchmark::State& state) {
    reset_world();
    place_targets(99);
    fill_pool(true);
    run_steps(state);
}
BENCHMARK(BM_ProjectilesAllAiming)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
