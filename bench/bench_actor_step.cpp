// The actor model's share of a logic step: the four frame-script passes of
// a realistic attack frame, and animate_actors over 100 characters whose
// frames end at different steps (each frame start runs passes 1 and 4).
// Target: a step with 100 animated characters well under 0.1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "actors/animation.h"
#include "actors/frame_interpreter.h"
#include "physics/active_lists.h"
#include "shell/shared_state.h"

namespace {

const ParsedFrameScript attack_frame = parse_frame_script(
    "fd s1 t0.08 a0 fn fc c1 xa300 ya-40 xb0 yb0 c2 xa-20 ya-100 xb20 yb0 "
    "c2 xa-12 ya-140 xb12 yb-100 c3 xa10 ya-70 xb80 yb-40 c4 xa12 ya1 xb0 yb0 "
    "c80 xa40 ya0 xb60 yb-30 z1 4 z2 1 z3 0 z4 0 z5 0 z6 0 fn "
    "fg g5 i2 x0 y-50 r0 s0 a0 t0 g0 i1 x-10 y-70 r0 s0 a0 t0 g0 i2 x12 y-70 r0 s0 a0 t0 "
    "g7 i4 x30 y-60 r15 s0.5 a128 t0 g7 i3 x-30 y-20 r0 s0 a0 t1 fn");

void BM_FramePasses1To4(benchmark::State& state) {
    reset_game_state();
    hurt_boxes.assign(2, Box{});
    attack_boxes.assign(2, Box{});
    Actor a{};
    a.kind = ActorKind::grunt;
    a.facing = Facing::left;
    for (auto _ : state) {
        for (float pass = 1; pass <= 4; pass += 1) run_frame_script(a, attack_frame, pass);
        benchmark::DoNotOptimize(a.vx);
        benchmark::DoNotOptimize(attack_boxes.data());
    }
}
BENCHMARK(BM_FramePasses1To4);

// A walk cycle of 8 frames of 3 to 10 steps each, looping by a link; the
// characters start out of phase, so a few start a frame in every step.
void fill_walk_cycle(std::int16_t kind) {
    for (std::int16_t frame = 1; frame <= 8; ++frame) {
        std::string t = std::to_string(0.048 + 0.016 * ((frame * 3) % 8));
        set_anim_script(kind, 2, frame,
                        "fd s1 t" + t +
                            " a0 fn fc c1 xa120 ya0 xb0 yb0 c2 xa-20 ya-100 xb20 yb0 "
                            "c3 xa10 ya-70 xb80 yb-40 fn fg g5 i" +
                            std::to_string(frame) + " x0 y-50 r0 s0 a0 t0 fn");
    }
    set_anim_script(kind, 2, 9, "fd a2 fn");
}

void BM_AnimateActors100(benchmark::State& state) {
    reset_game_state();
    hurt_boxes.assign(2, Box{});
    attack_boxes.assign(2, Box{});
    fill_walk_cycle(ActorKind::grunt);
    game_clock = 100.0;
    for (std::int16_t slot = 1; slot <= 100; ++slot) {
        Actor& a = characters[slot];
        a.kind = ActorKind::grunt;
        a.slot = slot;
        a.facing = slot % 2 ? Facing::left : Facing::right;
        set_actor_anim(a, 2);
        a.frame_start -= 0.016 * (slot % 9);
    }
    build_active_lists();
    for (auto _ : state) {
        game_clock += 0.016;
        animate_actors();
        benchmark::DoNotOptimize(characters[50].frame);
    }
}
BENCHMARK(BM_AnimateActors100)->Unit(benchmark::kMicrosecond);

}  // namespace
