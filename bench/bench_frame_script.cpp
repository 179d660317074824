// Frame-script lookups as a logic step and a frame make them: per actor the
// header and first move command (frame start), the hurt and attack boxes
// (hit resolution, several times per step) and the sprite parts (drawing),
// each read from the animation table, which parsed the texts when they were
// set. The parse of one text is what loading pays for each frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "actors/frame_script.h"
#include "shell/shared_state.h"

namespace {

// A player attack frame as the stand-in data writes them: header, a move,
// two hurt boxes, an attack box, a sound cue, a spawn, and five parts
// including the two arm attachments.
std::string sample_script(int variant) {
    const std::string v = std::to_string(variant % 97);
    return "fd s1 t0.08 a0 fn fc c1 xa300 ya-" + v +
           " xb0 yb0 c2 xa-20 ya-100 xb20 yb0 c2 xa-12 ya-140 xb12 yb-100 "
           "c3 xa10 ya-70 xb80 yb-" + v +
           " c4 xa12 ya1 xb0 yb0 c80 xa40 ya0 xb60 yb-30 z1 4 z2 1 z3 0 z4 0 z5 0 z6 0 fn "
           "fg g5 i2 x0 y-50 r0 s0 a0 t0 g0 i1 x-10 y-70 r0 s0 a0 t0 g0 i2 x12 y-70 r0 s0 a0 t0 "
           "g7 i" + v + " x30 y-60 r15 s0.5 a128 t0 g7 i3 x-30 y-20 r0 s0 a0 t1 fn";
}

std::int64_t walk(const ParsedFrameScript& f) {
    std::int64_t sum = f.header.a;
    for (const FrameScriptCommand& c : f.commands) {
        if (c.code == FrameCommand::move) {
            sum += c.xa + c.ya;
            break;
        }
    }
    for (const FrameScriptCommand& c : f.commands) {
        if (c.code == FrameCommand::hurt_box || c.code == FrameCommand::attack_box) sum += c.xa + c.yb;
    }
    for (const FrameScriptPart& p : f.parts) sum += p.g + p.x + p.y;
    return sum;
}

void BM_FrameScriptParse(benchmark::State& state) {
    const std::string text = sample_script(1);
    for (auto _ : state) benchmark::DoNotOptimize(walk(parse_frame_script(text)));
}
BENCHMARK(BM_FrameScriptParse);

// 100 distinct frames, as 100 actors' frames are: frames 1..100 of one
// animation.
constexpr std::int64_t bench_set = 1, bench_anim = 1;

void set_bench_frames() {
    reset_game_state();
    for (int f = 1; f <= 100; ++f) set_anim_script(bench_set, bench_anim, f, sample_script(f));
}

// One lookup per iteration, in turn over the 100 frames.
void BM_FrameScriptLookupLoaded(benchmark::State& state) {
    set_bench_frames();
    std::int64_t f = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk(anim_script(bench_set, bench_anim, f).parsed));
        f = f == 100 ? 1 : f + 1;
    }
}
BENCHMARK(BM_FrameScriptLookupLoaded);

// 100 characters on distinct frames; each one looked up four times per step
// (frame start, hurt boxes, attack boxes, drawing).
void BM_FrameScriptStep100Actors(benchmark::State& state) {
    set_bench_frames();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::int64_t f = 1; f <= 100; ++f) {
            for (int pass = 0; pass < 4; ++pass) sum += walk(anim_script(bench_set, bench_anim, f).parsed);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FrameScriptStep100Actors)->Unit(benchmark::kMicrosecond);

}  // namespace
