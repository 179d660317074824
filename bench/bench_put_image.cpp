// rt_put_image against pixman (and memcpy) in the same run.
//
// Each benchmark interleaves our operation with the reference one, iteration
// by iteration, so both see the same caches and clock. The reported time is
// ours; the counters give the reference time and ours over it ("ratio").
// Both sides draw the same pixels onto the same opaque canvas; pixman's
// twin holds them premultiplied, as pixman wants them.
// Targets: sprites at most 0.7 times pixman; the canvas onto the cleared
// screen at most 1.1 times a memcpy of it.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench_pictures.h"
#include "bench_timing.h"
#include "headless.h"
#include "rt_draw.h"
#include "rt_image.h"

namespace {

constexpr int frame_w = 96, frame_h = 128, frames = 4;
constexpr int screen_w = 960, screen_h = 540;

// A character frame: an opaque body with a soft two-pixel rim, an opaque
// limb, a translucent glow, and transparency around it.
std::uint32_t sprite_pixel(int frame, int x, int y) {
    const double cx = frame_w / 2.0 + frame * 3, cy = frame_h * 0.55;
    const double body = std::hypot((x + 0.5 - cx) / 30.0, (y + 0.5 - cy) / 50.0);
    const double rim = (1.0 - body) * 40.0;  // about pixels inside the edge
    double alpha = std::clamp(rim / 2.0, 0.0, 1.0);
    if (x > 70 && x < 84 && y > 30 && y < 90) alpha = 1.0;  // an arm
    const double glow = std::hypot(x + 0.5 - cx, y + 0.5 - frame_h * 0.2) / 22.0;
    if (alpha < 0.35 && glow < 1.0) alpha = 0.35 * (1.0 - glow);
    const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255));
    const auto r = static_cast<std::uint32_t>(90 + y), g = static_cast<std::uint32_t>(40 + x), b = 160u;
    return a << 24 | r << 16 | g << 8 | b;
}

// An opaque background picture, as the canvas holds after the layers.
std::uint32_t scenery_pixel(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>((x / 3) & 255) << 16 | static_cast<std::uint32_t>((y / 2) & 255) << 8 |
           static_cast<std::uint32_t>((x + y) & 255);
}

struct Pictures {
    Picture sheet, canvas, screen;
    std::vector<std::uint32_t> memcpy_target;

    Pictures() {
        headless_reset();
        sheet = make_picture(frame_w * frames, frame_h,
                             [](int x, int y) { return sprite_pixel(x / frame_w, x % frame_w, y); });
        canvas = make_picture(screen_w, screen_h, scenery_pixel);
        screen = make_picture(screen_w, screen_h, [](int, int) { return 0u; });
        memcpy_target.assign(canvas.pm.size(), 0u);
    }
    ~Pictures() {
        pixman_image_unref(sheet.px);
        pixman_image_unref(canvas.px);
        pixman_image_unref(screen.px);
    }
};

// Frame 2 of the sheet drawn mirrored at 1.5 times its size onto the canvas
// (its background is opaque), as a scaled, left-facing sprite part.
void BM_SpriteScaledMirrored(benchmark::State& state) {
    Pictures pics;
    const int dw = frame_w * 3 / 2, dh = frame_h * 3 / 2;
    const int dx = 400, dy = 200;
    const int sx1 = frame_w, sx2 = 2 * frame_w - 1;

    // pixman: destination pixel centre X maps to source x = sx2 + 1 - X / 1.5
    // (mirrored) and y = Y / 1.5, sampled nearest, "over".
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(-static_cast<double>(frame_w) / dw);
    t.matrix[0][2] = pixman_int_to_fixed(sx2 + 1);
    t.matrix[1][1] = pixman_double_to_fixed(static_cast<double>(frame_h) / dh);
    pixman_image_set_transform(pics.sheet.px, &t);
    pixman_image_set_filter(pics.sheet.px, PIXMAN_FILTER_NEAREST, nullptr, 0);

    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += timed([&] {
            rt_put_image(dx + dw - 1, dy, dx, dy + dh - 1, pics.sheet.image, pics.canvas.image, sx1, 0, sx2, frame_h - 1, false);
        });
        theirs += timed([&] {
            pixman_image_composite32(PIXMAN_OP_OVER, pics.sheet.px, nullptr, pics.canvas.px, 0, 0, 0, 0, dx, dy, dw, dh);
        });
        benchmark::ClobberMemory();
    }
    state.SetIterationTime(ours);
    report_reference(state, ours, theirs, "pixman_ns");
}
BENCHMARK(BM_SpriteScaledMirrored)->UseManualTime();

// The same sprite at its own size, not mirrored: the common plain copy.
void BM_SpriteOneToOne(benchmark::State& state) {
    Pictures pics;
    const int dx = 400, dy = 200, sx1 = frame_w;
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += timed([&] {
            rt_put_image(dx, dy, dx + frame_w - 1, dy + frame_h - 1, pics.sheet.image, pics.canvas.image, sx1, 0,
                         sx1 + frame_w - 1, frame_h - 1, false);
        });
        theirs += timed([&] {
            pixman_image_composite32(PIXMAN_OP_OVER, pics.sheet.px, nullptr, pics.canvas.px, sx1, 0, 0, 0, dx, dy,
                                     frame_w, frame_h);
        });
        benchmark::ClobberMemory();
    }
    state.SetIterationTime(ours);
    report_reference(state, ours, theirs, "pixman_ns");
}
BENCHMARK(BM_SpriteOneToOne)->UseManualTime();

// The same sprite at its own size facing left: mirrored one to one. pixman
// reads its source through a transform that turns x around.
void BM_SpriteOneToOneMirrored(benchmark::State& state) {
    Pictures pics;
    const int dx = 400, dy = 200, sx1 = frame_w, sx2 = 2 * frame_w - 1;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_int_to_fixed(-1);
    t.matrix[0][2] = pixman_int_to_fixed(sx2 + 1);
    pixman_image_set_transform(pics.sheet.px, &t);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += timed([&] {
            rt_put_image(dx + frame_w - 1, dy, dx, dy + frame_h - 1, pics.sheet.image, pics.canvas.image, sx1, 0, sx2,
                         frame_h - 1, false);
        });
        theirs += timed([&] {
            pixman_image_composite32(PIXMAN_OP_OVER, pics.sheet.px, nullptr, pics.canvas.px, 0, 0, 0, 0, dx, dy,
                                     frame_w, frame_h);
        });
        benchmark::ClobberMemory();
    }
    state.SetIterationTime(ours);
    report_reference(state, ours, theirs, "pixman_ns");
}
BENCHMARK(BM_SpriteOneToOneMirrored)->UseManualTime();

// The composed (opaque) canvas onto the screen, one to one, every frame; the
// screen is clear before each drawing, as the game clears it after each
// frame (the clearing is not timed, on either side).
void BM_CanvasToScreen(benchmark::State& state) {
    Pictures pics;
    const std::size_t bytes = static_cast<std::size_t>(screen_w * screen_h) * 4;
    const std::uint32_t* canvas = rt_image_pixels(pics.canvas.image);
    rt_set_dest(pics.screen.image);
    double ours = 0, copy = 0, theirs = 0;
    for (auto _ : state) {
        rt_cls(0, 0);
        std::memset(pics.screen.pm.data(), 0, bytes);
        ours += timed([&] {
            rt_put_image(0, 0, screen_w - 1, screen_h - 1, pics.canvas.image, pics.screen.image, 0, 0, screen_w - 1,
                         screen_h - 1, true);
        });
        copy += timed([&] { std::memcpy(pics.memcpy_target.data(), canvas, bytes); });
        theirs += timed([&] {
            pixman_image_composite32(PIXMAN_OP_OVER, pics.canvas.px, nullptr, pics.screen.px, 0, 0, 0, 0, 0, 0,
                                     screen_w, screen_h);
        });
        benchmark::ClobberMemory();
    }
    state.SetIterationTime(ours);
    report_reference(state, ours, copy, "memcpy_ns");
    report_reference(state, ours, theirs, "pixman_ns", "ratio_pixman");
}
BENCHMARK(BM_CanvasToScreen)->UseManualTime();

}  // namespace
