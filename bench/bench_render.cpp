// render_frame of a busy stage-like scene, phase by phase, against pixman
// doing the same drawing in the same run.
//
// The scene: stage 1's five background layers (the sky spread over a
// 12000-pixel world, the scenery band, three foreground grass bands at
// factors 1.2, 1.4 and 1.6), the player with both arms, 97 enemies and 99
// shots, all in view; a fifth of the enemies and shots are rotated, scaled
// or faded. Phases: the layers, the sprites, the screen (canvas onto the
// cleared screen, black rows and band, present, clear), and the whole frame.
// Both canvases are opaque before the sprites, as the layers leave them.
//
// pixman's side draws the same pictures at the same places: the spread
// layer as a scaled composite, bands and turned sprites as
// pixman_composite_triangles with a repeating or plain transformed source,
// faded sprites through a triangle mask faded by a solid alpha (one mask
// and one fade image reused), plain sprites as (mirrored) composites, the
// screen as a composite, fills and a copy for the hand-over (ours: the
// headless present, which copies into one of three kept buffers, as the
// window's hand-off does; pixman's side copies into three in turn too).
// Counters: pixman's time and ours over it. The whole frame is also timed
// back to back, without pixman's drawing in between to take the caches.
// Targets: the whole frame under 1.5 ms; the turned sprites at most 1.0
// times pixman.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "actors/frame_script.h"
#include "bench_pictures.h"
#include "bench_timing.h"
#include "headless.h"
#include "platform/rt_display.h"
#include "platform/rt_draw.h"
#include "platform/rt_image.h"
#include "render/frame_render.h"
#include "render/layers.h"
#include "render/sprite_draw.h"
#include "shell/shared_state.h"

namespace {

// ------------------------------------------------------------ pictures

// A figure: an opaque body with a soft rim and a translucent glow, clear
// around it.
std::uint32_t figure_pixel(int w, int h, int frame, int x, int y) {
    const double cx = w / 2.0 + frame * 2, cy = h * 0.55;
    const double body = std::hypot((x + 0.5 - cx) / (w * 0.32), (y + 0.5 - cy) / (h * 0.42));
    double alpha = std::clamp((1.0 - body) * 20.0, 0.0, 1.0);
    const double glow = std::hypot(x + 0.5 - cx, y + 0.5 - h * 0.2) / (w * 0.25);
    if (alpha < 0.35 && glow < 1.0) alpha = 0.35 * (1.0 - glow);
    const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255));
    return a << 24 | static_cast<std::uint32_t>(60 + frame * 20) << 16 | static_cast<std::uint32_t>(x & 255) << 8 |
           static_cast<std::uint32_t>(y & 255);
}

std::uint32_t sky_pixel(int, int y) { return 0xFF000000u | static_cast<std::uint32_t>(74 + y / 8) << 16 | 0x90E0u; }

// Scenery: clear sky above hills, opaque ground below.
std::uint32_t scenery_pixel(int x, int y) {
    const double ridge = 640 - 60 * std::sin(x * 0.0079);
    if (y < ridge) return 0;
    return 0xFF000000u | static_cast<std::uint32_t>(0x4E8A5A + ((x + y) & 15));
}

// Grass: mostly clear, opaque blades with soft tips.
std::uint32_t grass_pixel(int x, int y) {
    const double blade = std::fabs(std::sin(x * 0.37) * std::sin(x * 0.051)) * 110;
    const double above = (120 - y) - blade;
    const double a = above > 2 ? 0.0 : above < 0 ? 1.0 : 1.0 - above / 2.0;
    return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | 0x2E6E3Au;
}

// ------------------------------------------------------------ the scene

struct SheetSize {
    std::int16_t index;
    int fw, fh, frames;
};
constexpr SheetSize sheet_sizes[] = {
    {1, 80, 120, 7}, {2, 90, 90, 10},  {3, 40, 40, 4},  {4, 70, 90, 7},
    {5, 110, 140, 7}, {6, 100, 130, 7}, {7, 90, 160, 7},
};

// Animation 1 draws plainly; 2..5 turn, scale, fade, or turn and scale.
const char* const transforms[] = {"r0 s0 a0", "r25 s0 a0", "r0 s0.3 a0", "r0 s0 a150", "r-40 s0.2 a0"};

std::string part_text(int g, int i, int x, int y, const char* rsa) {
    return "g" + std::to_string(g) + " i" + std::to_string(i) + " x" + std::to_string(x) + " y" + std::to_string(y) +
           " " + rsa + " t0 ";
}

std::string script(const std::string& parts) { return "fd s0 t1 a0 fn fc fn fg " + parts + "fn"; }

struct StageScene {
    std::vector<Picture> sheets;  // by sheet_sizes order
    std::vector<Picture> layer_pictures;
    Picture canvas_twin, screen_twin;
    std::array<std::vector<std::uint32_t>, 3> present_copies;  // as the hand-off has
    std::size_t next_copy = 0;

    StageScene() {
        headless_reset();
        reset_game_state();
        view_size = ViewSize{960, 540, 32, 4, {}};
        sprite_zoom = 1.0;
        main_screen = rt_new_image(960, 540, 32);
        rt_screen(main_screen);
        rt_set_dest(main_screen);
        // The canvas as the layers leave it: opaque, like pixman's twin.
        layers[0].image = rt_new_image(960, 540, 32);
        rt_set_dest(layers[0].image);
        rt_cls(0, 0xFF000000u);
        rt_set_dest(main_screen);
        scene_state.scene_id = 1;
        scene_state.world_width = 12000;
        scene_state.world_height = 800;
        camera.left = 3000;
        camera.top = 260;
        camera.width = 960;
        camera.height = 540;
        camera.right = 3959;
        camera.bottom = 799;
        make_sheets();
        make_layers();
        make_actors();
        canvas_twin = make_picture(960, 540, [](int, int) { return 0xFF000000u; });
        screen_twin = make_picture(960, 540, [](int, int) { return 0u; });
        for (auto& c : present_copies) c.resize(960 * 540);
    }
    ~StageScene() {
        for (Picture* p : all_pictures()) pixman_image_unref(p->px);
    }
    std::vector<Picture*> all_pictures() {
        std::vector<Picture*> all{&canvas_twin, &screen_twin};
        for (Picture& p : sheets) all.push_back(&p);
        for (Picture& p : layer_pictures) all.push_back(&p);
        return all;
    }

    void make_sheets() {
        for (const SheetSize& s : sheet_sizes) {
            sheets.push_back(make_picture(s.fw * s.frames, s.fh, [&s](int x, int y) {
                return figure_pixel(s.fw, s.fh, x / s.fw, x % s.fw, y);
            }));
            SpriteSheet& sheet = sprite_sheets[static_cast<std::size_t>(s.index)];
            sheet.frame_width = static_cast<std::int16_t>(s.fw);
            sheet.frame_height = static_cast<std::int16_t>(s.fh);
            sheet.image = sheets.back().image;
        }
    }

    void add_layer(std::size_t slot, Picture p, float scroll, int x, int y, int depth) {
        Layer& l = layers[slot];
        l.image = p.image;
        l.width = static_cast<std::int16_t>(p.w);
        l.height = static_cast<std::int16_t>(p.h);
        l.scroll_factor = scroll;
        l.offset_x = static_cast<std::int16_t>(x);
        l.offset_y = static_cast<std::int16_t>(y);
        l.depth = static_cast<std::int16_t>(depth);
        layer_pictures.push_back(std::move(p));
    }

    void make_layers() {
        add_layer(2, make_picture(1920, 800, sky_pixel), layer_spread, 0, 0, -1);
        add_layer(3, make_picture(1600, 800, scenery_pixel), 1.0f, 0, 0, 0);
        add_layer(4, make_picture(1200, 120, grass_pixel), 1.2f, 0, 600, 3);
        add_layer(5, make_picture(1200, 120, grass_pixel), 1.4f, 0, 670, 4);
        add_layer(6, make_picture(1200, 120, grass_pixel), 1.6f, 0, 730, 5);
        scene_state.last_layer = 6;
    }

    void make_actors() {
        set_anim_script(1, 1, 1,
                        script(part_text(0, 2, -8, -70, "r0 s0 a0") + part_text(1, 1, 0, 0, "r0 s0 a0") +
                               part_text(0, 1, 10, -70, "r0 s0 a0")));
        set_anim_script(2, 1, 1, script(part_text(2, 3, 0, 42, "r0 s0 a0")));
        for (int kind = 3; kind <= 7; ++kind)
            for (int anim = 1; anim <= 5; ++anim) {
                set_anim_script(kind, anim, 1, script(part_text(kind, 1 + anim % 4, 0, 0, transforms[anim - 1])));
            }
        place(characters[1], 1, 1, 3480, 700, 2, 1);
        place(characters[2], 2, 1, 0, 0, 2, 1);
        place(characters[3], 2, 1, 0, 0, 2, 1);
        active_characters.fill(0);
        active_projectiles.fill(0);
        for (int i = 1; i <= 100; ++i) active_characters[static_cast<std::size_t>(i)] = static_cast<float>(i);
        for (int i = 4; i <= 100; ++i) {
            const std::int16_t anim = static_cast<std::int16_t>(i % 5 == 0 ? 2 + (i / 5) % 4 : 1);
            place(characters[static_cast<std::size_t>(i)], static_cast<std::int16_t>(4 + i % 4), anim,
                  3060 + (i * 89) % 840, 480 + (i * 53) % 300, static_cast<std::int16_t>(1 + i % 2), i % 3 - 1);
        }
        for (int i = 1; i <= 99; ++i) {
            const std::int16_t anim = static_cast<std::int16_t>(i % 5 == 0 ? 2 + (i / 5) % 4 : 1);
            place(projectiles[static_cast<std::size_t>(i)], 3, anim, 3040 + (i * 97) % 880, 400 + (i * 31) % 380,
                  static_cast<std::int16_t>(1 + i % 2), 0);
            active_projectiles[static_cast<std::size_t>(i)] = static_cast<float>(i);
        }
    }

    static void place(Actor& a, std::int16_t kind, std::int16_t anim, double x, double y, std::int16_t facing,
                      int layer) {
        a = Actor{};
        a.kind = kind;
        a.anim = anim;
        a.frame = 1;
        a.x = x;
        a.y = y;
        a.facing = facing;
        a.layer = static_cast<std::int16_t>(layer);
    }

    const Picture& sheet_picture(int index) const {
        for (std::size_t k = 0; k < std::size(sheet_sizes); ++k)
            if (sheet_sizes[k].index == index) return sheets[k];
        return sheets[0];
    }
};

// ------------------------------------------------------------ our phases

void our_layers() {
    for (int k = 2; k <= scene_state.last_layer; ++k) draw_layer(static_cast<float>(k));
}

void our_sprites() {
    for (int j = 1; active_characters[static_cast<std::size_t>(j)] != 0; ++j) {
        Actor& c = characters[static_cast<std::size_t>(active_characters[static_cast<std::size_t>(j)])];
        if (c.kind != ActorKind::arm) draw_animation_frame(c, anim_script(c.kind, c.anim, c.frame).parsed);
    }
    for (int j = 1; active_projectiles[static_cast<std::size_t>(j)] != 0; ++j) {
        Actor& p = projectiles[static_cast<std::size_t>(active_projectiles[static_cast<std::size_t>(j)])];
        draw_animation_frame(p, anim_script(p.kind, p.anim, p.frame).parsed);
    }
}

void our_screen() {
    rt_set_dest(main_screen);
    rt_put_image(0, 0, 959, 539, layers[0].image, 0, 0, 0, 959, 539, true);
    rt_line(0, 0, 960, 0, 0xFF000000u, RtLineMode::line);
    rt_line(0, 539, 960, 539, 0xFF000000u, RtLineMode::line);
    rt_line(0, 0, 960, 50, 0xFF000000u, RtLineMode::filled_box);
    rt_display();
    rt_cls(0, 0);
}

// ------------------------------------------------------------ pixman's

pixman_point_fixed_t fixed_point(double x, double y) { return {pixman_double_to_fixed(x), pixman_double_to_fixed(y)}; }

// Destination-to-source transform of an affine map given by three point
// pairs (destination d, source s).
void set_affine(pixman_image_t* img, const double d[6], const double s[6]) {
    const double det = (d[2] - d[0]) * (d[5] - d[1]) - (d[4] - d[0]) * (d[3] - d[1]);
    const auto row = [&](const double* c, double out[3]) {
        const double b0 = c[1] - c[0], b1 = c[2] - c[0];
        out[0] = (b0 * (d[5] - d[1]) - b1 * (d[3] - d[1])) / det;
        out[1] = (b1 * (d[2] - d[0]) - b0 * (d[4] - d[0])) / det;
        out[2] = c[0] - out[0] * d[0] - out[1] * d[1];
    };
    const double su[3] = {s[0], s[2], s[4]}, sv[3] = {s[1], s[3], s[5]};
    double ru[3], rv[3];
    row(su, ru);
    row(sv, rv);
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    for (int k = 0; k < 3; ++k) {
        t.matrix[0][k] = pixman_double_to_fixed(ru[k]);
        t.matrix[1][k] = pixman_double_to_fixed(rv[k]);
    }
    pixman_image_set_transform(img, &t);
}

void pixman_quad(const Picture& src, pixman_image_t* dst, const double q[8], const double sq[8], bool repeat,
                 int alpha) {
    const double d[6] = {q[0], q[1], q[2], q[3], q[4], q[5]}, s[6] = {sq[0], sq[1], sq[2], sq[3], sq[4], sq[5]};
    set_affine(src.px, d, s);
    pixman_image_set_repeat(src.px, repeat ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_NONE);
    const pixman_triangle_t tris[2] = {
        {fixed_point(q[0], q[1]), fixed_point(q[2], q[3]), fixed_point(q[4], q[5])},
        {fixed_point(q[0], q[1]), fixed_point(q[6], q[7]), fixed_point(q[4], q[5])},
    };
    if (alpha < 0) {
        pixman_composite_triangles(PIXMAN_OP_OVER, src.px, dst, PIXMAN_a8, 0, 0, 0, 0, 2, tris);
    } else {
        // The triangles as a mask, faded, then the source through it.
        const double xs[4] = {q[0], q[2], q[4], q[6]}, ys[4] = {q[1], q[3], q[5], q[7]};
        const int x0 = static_cast<int>(std::floor(*std::min_element(xs, xs + 4)));
        const int y0 = static_cast<int>(std::floor(*std::min_element(ys, ys + 4)));
        const int w = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))) - x0 + 1;
        const int h = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) - y0 + 1;
        // One mask and one solid fade per alpha serve every part, as our
        // side allocates nothing per part either.
        static pixman_image_t* const mask = pixman_image_create_bits(PIXMAN_a8, 1024, 1024, nullptr, 0);
        static std::array<pixman_image_t*, 256> fades{};
        pixman_image_t*& solid = fades[static_cast<std::size_t>(alpha)];
        if (solid == nullptr) {
            const pixman_color_t fade{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
            solid = pixman_image_create_solid_fill(&fade);
        }
        const pixman_color_t clear{0, 0, 0, 0};
        const pixman_rectangle16_t area{0, 0, static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h)};
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, mask, &clear, 1, &area);
        pixman_add_triangles(mask, -x0, -y0, 2, tris);
        pixman_image_composite32(PIXMAN_OP_IN, solid, nullptr, mask, 0, 0, 0, 0, 0, 0, w, h);
        pixman_image_composite32(PIXMAN_OP_OVER, src.px, mask, dst, x0, y0, 0, 0, x0, y0, w, h);
    }
    pixman_image_set_transform(src.px, nullptr);
}

void pixman_layers(StageScene& s) {
    pixman_image_t* canvas = s.canvas_twin.px;
    // The spread sky: source window 960 x 541 from x 480 onto the canvas.
    const Picture& sky = s.layer_pictures[0];
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][2] = pixman_int_to_fixed(480);
    t.matrix[1][1] = pixman_double_to_fixed(541.0 / 540.0);
    t.matrix[1][2] = pixman_int_to_fixed(260);
    pixman_image_set_transform(sky.px, &t);
    pixman_image_composite32(PIXMAN_OP_OVER, sky.px, nullptr, canvas, 0, 0, 0, 0, 0, 0, 960, 540);
    // The bands, as draw_layer places them.
    for (std::size_t k = 1; k < s.layer_pictures.size(); ++k) {
        const Layer& l = layers[k + 2];
        const float f = l.scroll_factor;
        const double dy = f < 1 ? 0 : (f - 1) * (800 - 799);
        const double top = std::max<double>(l.offset_y, 260) - 260 + dy;
        const double bottom = std::min<double>(l.offset_y + l.height, 799) - 260 + dy;
        const double sy1 = std::max<double>(0, 260 - l.offset_y), sy2 = std::min<double>(l.height, 799 - l.offset_y);
        const double left = -3000, sx2 = f * 3000.0 + 959;
        const double q[8] = {left, top, 959, top, 959, bottom, left, bottom};
        const double sq[8] = {0, sy1, sx2, sy1, sx2, sy2, 0, sy2};
        pixman_quad(s.layer_pictures[k], canvas, q, sq, true, -1);
    }
}

// One part as our renderer places it: the plain copy's rectangle, or the
// transformed frame's corners (turned about its centre, scaled).
void pixman_part(StageScene& s, const Actor& a, const FrameScriptPart& p) {
    const SpriteSheet& sheet = sprite_sheets[static_cast<std::size_t>(p.g)];
    const Picture& pic = s.sheet_picture(p.g);
    const int fw = sheet.frame_width, fh = sheet.frame_height;
    const bool left = a.facing == Facing::left;
    const double x = a.x + (left ? -p.x : p.x) - 3000, y = a.y + p.y - 260;
    const double sl = (p.i - 1) * fw, sr = p.i * fw - 1;
    if (p.r == 0 && p.s == 0 && p.a == 0) {
        const int x1 = static_cast<int>(std::lround(x - fw / 2.0)), y1 = static_cast<int>(std::lround(y + 3 - fh));
        if (left) {
            pixman_transform_t t;
            pixman_transform_init_identity(&t);
            t.matrix[0][0] = pixman_int_to_fixed(-1);
            t.matrix[0][2] = pixman_double_to_fixed(sr + 1 + x1);
            t.matrix[1][2] = pixman_int_to_fixed(-y1);
            pixman_image_set_transform(pic.px, &t);
            pixman_image_composite32(PIXMAN_OP_OVER, pic.px, nullptr, s.canvas_twin.px, x1, y1, 0, 0, x1, y1, fw, fh);
            pixman_image_set_transform(pic.px, nullptr);
        } else {
            pixman_image_composite32(PIXMAN_OP_OVER, pic.px, nullptr, s.canvas_twin.px, static_cast<int>(sl), 0, 0, 0,
                                     x1, y1, fw, fh);
        }
        return;
    }
    const double scale = p.s + 1, rot = (left ? -p.r : p.r) / 57.2957795131;
    const double cx = x, cy = y + 3 - scale * fh / 2;
    const double cs = std::cos(rot), sn = std::sin(rot);
    const double hx = fw / 2.0 * scale, hy = fh / 2.0 * scale;
    const double corner[4][2] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
    double q[8];
    for (int k = 0; k < 4; ++k) {
        q[2 * k] = cx + cs * corner[k][0] - sn * corner[k][1];
        q[2 * k + 1] = cy + sn * corner[k][0] + cs * corner[k][1];
    }
    const double near = left ? sr : sl, far = left ? sl : sr;
    // Corners in the order 0, 1, 2 and 0, 3, 2 of the drawing.
    const double quad[8] = {q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]};
    const double sq[8] = {near, 0, near, static_cast<double>(fh - 1), far, static_cast<double>(fh - 1), far, 0};
    pixman_quad(pic, s.canvas_twin.px, quad, sq, false, p.a == 0 ? -1 : p.a);
}

void pixman_actor(StageScene& s, const Actor& a) {
    for (const FrameScriptPart& p : anim_script(a.kind, a.anim, a.frame).parsed.parts) {
        if (p.g != 0) {
            pixman_part(s, a, p);
            continue;
        }
        // An attachment: the arm's frame at the player's point.
        Actor arm = characters[2];
        arm.x = a.x + (a.facing == Facing::left ? -p.x : p.x);
        arm.y = a.y + p.y;
        arm.facing = a.facing;
        pixman_actor(s, arm);
    }
}

void pixman_sprites(StageScene& s) {
    for (int i = 1; i <= 100; ++i) {
        if (characters[static_cast<std::size_t>(i)].kind != ActorKind::arm) {
            pixman_actor(s, characters[static_cast<std::size_t>(i)]);
        }
    }
    for (int i = 1; i <= 99; ++i) pixman_actor(s, projectiles[static_cast<std::size_t>(i)]);
}

void pixman_screen(StageScene& s) {
    pixman_image_composite32(PIXMAN_OP_OVER, s.canvas_twin.px, nullptr, s.screen_twin.px, 0, 0, 0, 0, 0, 0, 960, 540);
    const pixman_color_t black{0, 0, 0, 0xFFFF}, clear{0, 0, 0, 0};
    const pixman_rectangle16_t rows[3] = {{0, 0, 960, 1}, {0, 539, 960, 1}, {0, 0, 960, 51}};
    pixman_image_fill_rectangles(PIXMAN_OP_OVER, s.screen_twin.px, &black, 3, rows);
    std::memcpy(s.present_copies[s.next_copy].data(), s.screen_twin.pm.data(), 960 * 540 * 4);
    s.next_copy = (s.next_copy + 1) % s.present_copies.size();
    const pixman_rectangle16_t all{0, 0, 960, 540};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, s.screen_twin.px, &clear, 1, &all);
}

// ------------------------------------------------------------ benchmarks

template <class Ours, class Theirs>
void run_phase(benchmark::State& state, Ours ours_phase, Theirs pixman_phase) {
    StageScene scene;
    our_sprites();  // the faded sheets reach their lasting, opaque form
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += timed([&] { ours_phase(); });
        theirs += timed([&] { pixman_phase(scene); });
        benchmark::ClobberMemory();
    }
    state.SetIterationTime(ours);
    report_reference(state, ours, theirs, "pixman_ns");
}

void BM_RenderLayers(benchmark::State& state) { run_phase(state, our_layers, pixman_layers); }
BENCHMARK(BM_RenderLayers)->UseManualTime();

void BM_RenderSprites(benchmark::State& state) { run_phase(state, our_sprites, pixman_sprites); }
BENCHMARK(BM_RenderSprites)->UseManualTime();

void BM_RenderScreen(benchmark::State& state) { run_phase(state, our_screen, pixman_screen); }
BENCHMARK(BM_RenderScreen)->UseManualTime();

void BM_RenderFrameWhole(benchmark::State& state) {
    run_phase(state, render_frame, [](StageScene& s) {
        pixman_layers(s);
        pixman_sprites(s);
        pixman_screen(s);
    });
}
BENCHMARK(BM_RenderFrameWhole)->UseManualTime();

// Our frames one after another, as the game draws them.
void BM_RenderFrameBackToBack(benchmark::State& state) {
    StageScene scene;
    our_sprites();
    for (auto _ : state) {
        render_frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderFrameBackToBack)->Unit(benchmark::kMicrosecond);

// Only the turned, scaled and faded parts: draw_sprite_transformed against
// pixman's triangles.
void BM_TurnedSprites(benchmark::State& state) {
    StageScene scene;
    our_sprites();
    std::vector<Actor*> turned;
    for (std::size_t i = 4; i <= 100; ++i)
        if (characters[i].anim != 1) turned.push_back(&characters[i]);
    for (std::size_t i = 1; i <= 99; ++i)
        if (projectiles[i].anim != 1) turned.push_back(&projectiles[i]);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += timed([&] {
            for (Actor* a : turned) draw_animation_frame(*a, anim_script(a->kind, a->anim, 1).parsed);
        });
        theirs += timed([&] {
            for (const Actor* a : turned) pixman_actor(scene, *a);
        });
        benchmark::ClobberMemory();
    }
    state.SetIterationTime(ours);
    state.counters["parts"] = benchmark::Counter(static_cast<double>(turned.size()));
    report_reference(state, ours, theirs, "pixman_ns");
}
BENCHMARK(BM_TurnedSprites)->UseManualTime();

}  // namespace
