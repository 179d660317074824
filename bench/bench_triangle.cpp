// rt_map_triangle against pixman in the same run.
//
// A parallax band, 960 x 150 on the canvas, whose source window (1.2 times
// wider) wraps around its 1500-pixel picture, drawn as the game draws it,
// with two triangles; and a sprite frame turned and scaled, drawn as the
// game draws turned parts, with two triangles.
//
// The reference is pixman's plain transformed rectangle over the same
// destination pixels (a repeating source for the band; for the turned
// sprite the rectangle around the turned frame, whose pixels outside the
// frame read as clear): the fastest way pixman has to draw the same pixels.
// For scale, the band's counters also give pixman_composite_triangles
// (which rasterises an anti-aliased mask and composites through it).
// Target: ours at most 0.7 times pixman's rectangle.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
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
    report_reference(state, ours, rect, "pixman_rect_ns");
    report_reference(state, ours, tris, "pixman_tri_ns", "ratio_tri");
}

void BM_TriangleBandGrass(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_TriangleBandGrass)->UseManualTime();

void BM_TriangleBandOpaque(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_TriangleBandOpaque)->UseManualTime();

// A 96 x 128 figure (opaque body, soft rim, clear around it) turned by 25
// degrees and scaled 1.3 about its centre at (480, 270).
constexpr int fig_w = 96, fig_h = 128;
constexpr double turn = 25.0 / 57.2957795131, zoom = 1.3;

std::uint32_t figure_pixel(int x, int y) {
    const double body = std::hypot((x + 0.5 - fig_w / 2.0) / 30.0, (y + 0.5 - fig_h * 0.55) / 50.0);
    const double a = std::clamp((1.0 - body) * 20.0, 0.0, 1.0);
    return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | static_cast<std::uint32_t>(90 + y) << 16 |
           static_cast<std::uint32_t>(40 + x) << 8 | 160u;
}

struct TurnedSprite {
    Picture pic, canvas;
    RtTriangle dest_first{}, dest_second{};
    int box_x = 0, box_y = 0, box_w = 0, box_h = 0;

    TurnedSprite() {
        headless_reset();
        pic = make_picture(fig_w, fig_h, figure_pixel);
        canvas = make_picture(canvas_w, canvas_h, [](int x, int y) {
            return 0xFF000000u | static_cast<std::uint32_t>((x / 3) & 255) << 16 | static_cast<std::uint32_t>(y & 255);
        });
        // Corners top left, bottom left, bottom right, top right.
        const double cs = std::cos(turn), sn = std::sin(turn), hx = fig_w * zoom / 2, hy = fig_h * zoom / 2;
        const double local[4][2] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
        float cx[4], cy[4];
        double x_lo = 1e9, x_hi = -1e9, y_lo = 1e9, y_hi = -1e9;
        for (int k = 0; k < 4; ++k) {
            cx[k] = static_cast<float>(480 + cs * local[k][0] - sn * local[k][1]);
            cy[k] = static_cast<float>(270 + sn * local[k][0] + cs * local[k][1]);
            x_lo = std::min<double>(x_lo, cx[k]);
            x_hi = std::max<double>(x_hi, cx[k]);
            y_lo = std::min<double>(y_lo, cy[k]);
            y_hi = std::max<double>(y_hi, cy[k]);
        }
        dest_first = {cx[0], cy[0], cx[1], cy[1], cx[2], cy[2]};
        dest_second = {cx[0], cy[0], cx[3], cy[3], cx[2], cy[2]};
        box_x = static_cast<int>(std::ceil(x_lo));
        box_y = static_cast<int>(std::ceil(y_lo));
        box_w = static_cast<int>(std::floor(x_hi)) - box_x + 1;
        box_h = static_cast<int>(std::floor(y_hi)) - box_y + 1;
        // Destination to source: turn back about the centre, shrink, move
        // the frame's centre there.
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(cs / zoom);
        t.matrix[0][1] = pixman_double_to_fixed(sn / zoom);
        t.matrix[0][2] = pixman_double_to_fixed(fig_w / 2.0 - (cs * 480 + sn * 270) / zoom);
        t.matrix[1][0] = pixman_double_to_fixed(-sn / zoom);
        t.matrix[1][1] = pixman_double_to_fixed(cs / zoom);
        t.matrix[1][2] = pixman_double_to_fixed(fig_h / 2.0 - (-sn * 480 + cs * 270) / zoom);
        pixman_image_set_transform(pic.px, &t);
        pixman_image_set_repeat(pic.px, PIXMAN_REPEAT_NONE);
    }
    ~TurnedSprite() {
        pixman_image_unref(pic.px);
        pixman_image_unref(canvas.px);
    }
};

void BM_TriangleTurnedSprite(benchmark::State& state) {
    TurnedSprite s;
    const float r = fig_w - 1.0f, b = fig_h - 1.0f;
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += timed([&] {
            rt_map_triangle(0, {0, 0, 0, b, r, b}, s.pic.image, s.dest_first, s.canvas.image, false);
            rt_map_triangle(0, {0, 0, r, 0, r, b}, s.pic.image, s.dest_second, s.canvas.image, false);
        });
        theirs += timed([&] {
            pixman_image_composite32(PIXMAN_OP_OVER, s.pic.px, nullptr, s.canvas.px, s.box_x, s.box_y, 0, 0, s.box_x,
                                     s.box_y, s.box_w, s.box_h);
        });
        benchmark::ClobberMemory();
    }
    state.SetIterationTime(ours);
    report_reference(state, ours, theirs, "pixman_ns");
}
BENCHMARK(BM_TriangleTurnedSprite)->UseManualTime();

}  // namespace
