// rt_map_triangle against pixman in the same run: a parallax band, 960 x 150
// on the canvas, whose source window (1.2 times wider) wraps around its
// 1500-pixel picture, drawn as the game draws it, with two triangles.
//
// pixman draws the same two triangles with the same repeating, scaled
// source (pixman_composite_triangles: its triangle path rasterises a mask
// and composites through it). For scale, the counters also give pixman's
// plain transformed rectangle, which has no triangle edges to find.
// Target: ours at most 0.5 times pixman's triangles.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>

#include "bench_pictures.h"
#include "bench_timing.h"
#include "headless.h"
#include "rt_image.h"
#include "rt_triangle.h"

namespace {

constexpr int pic_w = 1500, pic_h = 150, canvas_w = 960, canvas_h = 540;
// The band as the stage draws it: factor 1.2, camera left 1000, rows
// 340.2..490.2 of the canvas, source columns 0..2159 from canvas -1000.
constexpr float left = -1000.0f, right = 959.0f, top = 340.2f, bottom = 490.2f;
constexpr float sx1 = 0.0f, sx2 = 2159.0f, sy1 = 0.0f, sy2 = 150.0f;

// Grass: mostly clear, blades opaque with soft tips. Or an opaque strip.
std::uint32_t band_pixel(int x, int y, bool opaque) {
    const std::uint32_t colour = 0x205A28u + static_cast<std::uint32_t>((x * 7 + y) & 63);
    if (opaque) return 0xFF000000u | colour;
    const double blade = std::fabs(std::sin(x * 0.37) * std::sin(x * 0.051)) * pic_h;
    const double above = (pic_h - y) - blade;  // pixels above the blade's tip
    const double a = above > 2 ? 0.0 : above < 0 ? 1.0 : 1.0 - above / 2.0;
    return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | colour;
}

struct Band {
    Picture pic, canvas;

    explicit Band(bool opaque) {
        headless_reset();
        pic = make_picture(pic_w, pic_h, [opaque](int x, int y) { return band_pixel(x, y, opaque); });
        canvas = make_picture(canvas_w, canvas_h, [](int, int) { return 0xFF4A90E0u; });
        // Destination to source: u = (x - left) * (sx2 - sx1) / (right - left).
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        const double su = (sx2 - sx1) / (right - left), sv = (sy2 - sy1) / (bottom - top);
        t.matrix[0][0] = pixman_double_to_fixed(su);
        t.matrix[0][2] = pixman_double_to_fixed(sx1 - left * su);
        t.matrix[1][1] = pixman_double_to_fixed(sv);
        t.matrix[1][2] = pixman_double_to_fixed(sy1 - top * sv);
        pixman_image_set_transform(pic.px, &t);
        pixman_image_set_repeat(pic.px, PIXMAN_REPEAT_NORMAL);
    }
    ~Band() {
        pixman_image_unref(pic.px);
        pixman_image_unref(canvas.px);
    }

    void ours() const {
        rt_map_triangle(0, {sx1, sy1, sx2, sy1, sx2, sy2}, pic.image, {left, top, right, top, right, bottom},
                        canvas.image, false);
        rt_map_triangle(0, {sx1, sy2, sx2, sy2, sx1, sy1}, pic.image, {left, bottom, right, bottom, left, top},
                        canvas.image, false);
    }

    void pixman_triangles() const {
        const auto pt = [](float x, float y) {
            return pixman_point_fixed_t{pixman_double_to_fixed(x), pixman_double_to_fixed(y)};
        };
        const pixman_triangle_t tris[2] = {
            {pt(left, top), pt(right, top), pt(right, bottom)},
            {pt(left, bottom), pt(right, bottom), pt(left, top)},
        };
        pixman_composite_triangles(PIXMAN_OP_OVER, pic.px, canvas.px, PIXMAN_a8, 0, 0, 0, 0, 2, tris);
    }

    void pixman_rectangle() const {
        const int y0 = static_cast<int>(std::ceil(top)), y1 = static_cast<int>(std::floor(bottom));
        pixman_image_composite32(PIXMAN_OP_OVER, pic.px, nullptr, canvas.px, 0, y0, 0, 0, 0, y0, canvas_w,
                                 y1 - y0 + 1);
    }
};

void run(benchmark::State& state, bool opaque) {
    Band band(opaque);
    double ours = 0, tris = 0, rect = 0;
    for (auto _ : state) {
        ours += timed([&] { band.ours(); });
        tris += timed([&] { band.pixman_triangles(); });
        rect += timed([&] { band.pixman_rectangle(); });
        benchmark::ClobberMemory();
    }
    state.SetIterationTime(ours);
    report_reference(state, ours, tris, "pixman_tri_ns");
    report_reference(state, ours, rect, "pixman_rect_ns", "ratio_rect");
}

void BM_TriangleBandGrass(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_TriangleBandGrass)->UseManualTime();

void BM_TriangleBandOpaque(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_TriangleBandOpaque)->UseManualTime();

}  // namespace
