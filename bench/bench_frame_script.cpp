// Frame-script lookups as a logic step and a frame make them: per actor the
// header and first move command (frame start), the hurt and attack boxes
// (hit resolution, several times per step) and the sprite parts (drawing).
// The uncached parse of one text is the reference the cache has to beat.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/frame_script.h"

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

void BM_FrameScriptParseUncached(benchmark::State& state) {
    const std::string text = sample_script(1);
    ParsedFrameScript parsed;
    for (auto _ : state) {
        parse_frame_script(text, parsed);
        benchmark::DoNotOptimize(walk(parsed));
    }
}
BENCHMARK(BM_FrameScriptParseUncached);

// One lookup per iteration, in turn over 100 distinct texts at their own
// addresses (as 100 actors' frames are), not one text the cache just saw.
void BM_FrameScriptLookupCached(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i) texts.push_back(sample_script(i));
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk(frame_script(texts[k])));
        k = k == texts.size() - 1 ? 0 : k + 1;
    }
}
BENCHMARK(BM_FrameScriptLookupCached);

// 100 characters on distinct frames; each one looked up four times per step
// (frame start, hurt boxes, attack boxes, drawing).
void BM_FrameScriptStep100Actors(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i) texts.push_back(sample_script(i));
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const std::string& t : texts) {
            for (int pass = 0; pass < 4; ++pass) sum += walk(frame_script(t));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FrameScriptStep100Actors)->Unit(benchmark::kMicrosecond);

}  // namespace
