// render_frame: depth order, what the world pass skips, the canvas onto the
// screen, the screen furniture, presenting and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/frame_render.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr int px = 480, feet = 300;  // where every test sprite stands

// A square of side s standing on the common spot, as a sprite frame of
// kind `kind`, animation `anim` (sheet `sheet`, one colour), drawn at
// canvas columns px - s/2 .. px + s/2 - 1 and rows feet + 3 - s .. feet + 2.
void square_script(std::int16_t kind, std::int16_t anim, std::int16_t sheet, int s, std::uint32_t colour) {
    make_plain_sheet(sheet, s, s, colour);
    set_anim_script(kind, anim, 1, graphics(part(sheet, 1, 0, 0)));
}

Actor& listed_character(int slot, std::int16_t kind, std::int16_t anim, std::int16_t layer) {
    Actor& a = put_actor(characters[static_cast<std::size_t>(slot)], kind, px, feet, Facing::right, layer);
    a.anim = anim;
    return a;
}

// A scene picture, clear except for the same square.
void square_layer(int slot, int depth, int s, std::uint32_t colour) {
    const rt_image img = rt_new_image(960, 540, 32);
    for (int y = feet + 3 - s; y <= feet + 2; ++y)
        for (int x = px - s / 2; x <= px + s / 2 - 1; ++x) rt_image_pixels(img)[y * 960 + x] = colour;
    Layer& l = layers[static_cast<std::size_t>(slot)];
    l.image = img;
    l.width = 960;
    l.height = 540;
    l.scroll_factor = 1.0f;
    l.depth = static_cast<std::int16_t>(depth);
}

void list(ActiveList& active, std::initializer_list<int> slots) {
    active.fill(0.0f);
    int j = 1;
    for (const int s : slots) active[static_cast<std::size_t>(j++)] = static_cast<float>(s);
}

// The colour showing at the right column of the square of side s.
std::uint32_t ring(int s) { return canvas_pixel(px + s / 2 - 1, feet); }

using FrameRender = RenderScene;

TEST_F(FrameRender, LayersThenCharactersByDepthWithProjectilesBetween2And3) {
    constexpr std::uint32_t never = 0xFFFF00FFu;
    // Drawn in this order, each smaller than the one before.
    square_layer(2, 2, 130, 0xFF000010u);
    square_layer(4, 2, 120, 0xFF000020u);  // a later slot, still before the characters
    square_script(4, 1, 1, 110, 0xFF000030u);
    listed_character(9, 4, 1, 2);
    square_script(4, 2, 2, 100, 0xFF000040u);
    listed_character(12, 4, 2, 2);
    square_script(3, 1, 3, 90, 0xFF000050u);
    put_actor(projectiles[1], 3, px, feet, Facing::right, 5);  // its own depth does not matter
    square_layer(3, 3, 80, 0xFF000060u);
    square_script(4, 3, 4, 70, 0xFF000070u);
    listed_character(5, 4, 3, 3);  // lower slot, but depth 3
    // Never drawn: depths outside -1..5, an arm, a removed character.
    square_layer(5, 6, 60, never);
    square_script(4, 4, 5, 50, never);
    listed_character(6, 4, 4, -2);
    set_anim_script(2, 4, 1, graphics(part(5, 1, 0, 0)));
    listed_character(7, 2, 4, 3);
    listed_character(8, 4, 4, 4).kind = 0;
    scene_state.last_layer = 5;
    list(active_characters, {5, 6, 7, 8, 9, 12});
    list(active_projectiles, {1});

    render_frame();
    const std::uint32_t want[] = {0xFF000010u, 0xFF000020u, 0xFF000030u, 0xFF000040u,
                                  0xFF000050u, 0xFF000060u, 0xFF000070u};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(ring(130 - 10 * k), want[k]) << "square " << 130 - 10 * k;
    EXPECT_EQ(count_canvas(never, true), 0);
}

TEST_F(FrameRender, CharactersBlinkByTheirInvulnerableCount) {
    square_script(4, 1, 1, 20, 0xFFFF0000u);
    const struct {
        std::int16_t steps;
        bool drawn;
    } cases[] = {{120, true}, {119, false}, {118, false}, {117, true}, {0, true}, {-3, true}};
    for (const auto& c : cases) {
        clear_canvas();
        listed_character(4, 4, 1, 1).invulnerable_steps = c.steps;
        list(active_characters, {4});
        render_frame();
        EXPECT_EQ(ring(20) == 0xFFFF0000u, c.drawn) << c.steps;
    }
}

TEST_F(FrameRender, ScreenGetsTheViewBlackRowsAndTheTopBand) {
    std::uint32_t* canvas = rt_image_pixels(layers[0].image);
    canvas[0] = 0xFF112233u;
    const struct {
        float scene;
        bool band;
    } cases[] = {{-1, true}, {0, false}, {1, true}, {5.1f, true}, {10.3f, false}, {100, true}, {999, false},
                 {10000, false}};
    for (const auto& c : cases) {
        scene_state.scene_id = c.scene;
        render_frame();
        const HeadlessFrame& f = headless_frames().back();
        ASSERT_EQ(f.width, 960);
        const auto at = [&](int x, int y) { return f.pixels[static_cast<std::size_t>(y * 960 + x)]; };
        EXPECT_EQ(at(0, 0), 0xFF000000u) << c.scene;
        EXPECT_EQ(at(500, 539), 0xFF000000u) << c.scene;
        EXPECT_EQ(at(500, 50), c.band ? 0xFF000000u : stale) << c.scene;
        EXPECT_EQ(at(959, 1), c.band ? 0xFF000000u : stale) << c.scene;
        EXPECT_EQ(at(500, 51), stale) << c.scene;
        EXPECT_EQ(at(500, 538), stale) << c.scene;
    }
    // The canvas keeps its pixels; the screen is left transparent.
    EXPECT_EQ(canvas[0], 0xFF112233u);
    EXPECT_EQ(count_canvas(stale, false), 1);
    const std::uint32_t* screen = rt_image_pixels(main_screen);
    EXPECT_TRUE(std::all_of(screen, screen + 960 * 540, [](std::uint32_t p) { return p == 0; }));
}

TEST_F(FrameRender, SmallerCameraEnlargesItsCornerOfTheCanvas) {
    set_camera(0, 0, 480, 270);
    std::uint32_t* canvas = rt_image_pixels(layers[0].image);
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 960; ++x) canvas[y * 960 + x] = 0xFF000000u | static_cast<std::uint32_t>(y << 12 | x);
    scene_state.scene_id = 10.3f;  // no top band, no head-up display, no overlay
    scene_state.input_mode = GameMode::menu;
    render_frame();
    const HeadlessFrame& f = headless_frames().back();
    for (int y = 1; y < 539; y += 3)
        for (int x = 0; x < 960; x += 5) {
            const std::uint32_t want = 0xFF000000u | static_cast<std::uint32_t>((y / 2) << 12 | x / 2);
            ASSERT_EQ(f.pixels[static_cast<std::size_t>(y * 960 + x)], want) << x << "," << y;
        }
}

TEST_F(FrameRender, KindWithoutFrameScriptsRaisesError9) {
    listed_character(4, 31, 1, 1);
    list(active_characters, {4});
    render_frame();
    ASSERT_FALSE(headless_error_boxes().empty());
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #9");
    EXPECT_EQ(headless_frame_count(), 1);
}

}  // namespace
}  // namespace render_test
