// The light shaft: when it draws, its pulse (once per clock value, turning
// every 300 ticks, held within 1.7..2.6), the x it leaves in the caller's
// variable, and the leaning, fading rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/rt_draw.h"
#include "render/light_shaft.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr std::uint32_t paper = 0xFF000000u;

class LightShaft : public RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        clear_screen();
        rt_set_dest(main_screen);
        game_clock = 10.0;
    }

    static void clear_screen() {
        std::fill(rt_image_pixels(main_screen), rt_image_pixels(main_screen) + 960 * 540, paper);
    }
    static std::uint32_t at(int x, int y) { return rt_image_pixels(main_screen)[y * 960 + x]; }
    static bool screen_untouched() {
        const std::uint32_t* p = rt_image_pixels(main_screen);
        return std::all_of(p, p + 960 * 540, [](std::uint32_t v) { return v == paper; });
    }

    // Draws at a new clock value, so the pulse ticks once.
    void shaft_at_new_clock(float x, float w) {
        game_clock += 0.016;
        draw_light_shaft(x, w);
    }
};

TEST_F(LightShaft, DrawsOnlyWhenTheWidenedStretchMeetsTheView) {
    set_camera(100, 0);  // view 100..1059
    const struct {
        float x, w;
        bool drawn;
    } cases[] = {
        {1090, 10, false},  // 31 right of the view's right edge
        {1089, 10, true},   // 30
        {40, 29, false},    // ends 31 left of the view
        {40, 30, true},     // its right end shows at the screen's left edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        clear_screen();
        const float ticks = light_pulse.ticks;
        float x = c.x, w = c.w;
        game_clock += 0.016;
        draw_light_shaft(x, w);
        if (!c.drawn) {
            EXPECT_TRUE(screen_untouched());
        }
        EXPECT_EQ(light_pulse.ticks != ticks, c.drawn);
        EXPECT_EQ(x, c.drawn ? c.x - 100 : c.x);  // screen x left in the caller's variable
        EXPECT_EQ(w, c.w);
    }
    EXPECT_NE(at(0, 200), paper);  // the last case, row j = 340: -60 + 48.6 .. -30 + 48.6
}

TEST_F(LightShaft, PulseTicksOncePerClockValue) {
    float x = 400, w = 10;
    draw_light_shaft(x, w);
    EXPECT_EQ(light_pulse.ticks, 1.0f);
    EXPECT_EQ(light_pulse.intensity, 1.7f);  // from 0, falling: held at the bottom
    EXPECT_EQ(light_pulse.rising, 0.0f);
    EXPECT_EQ(light_pulse.last_clock, 10.0f);
    x = 400;
    draw_light_shaft(x, w);  // same frame, same clock
    EXPECT_EQ(light_pulse.ticks, 1.0f);
    game_clock = 10.0000001;  // the same clock as a 32-bit float
    draw_light_shaft(x, w);
    EXPECT_EQ(light_pulse.ticks, 1.0f);
}

TEST_F(LightShaft, DirectionTurnsEvery300Ticks) {
    for (int i = 1; i <= 299; ++i) shaft_at_new_clock(400, 10);
    EXPECT_EQ(light_pulse.ticks, 299.0f);
    EXPECT_EQ(light_pulse.intensity, 1.7f);
    shaft_at_new_clock(400, 10);  // the 300th: turns, counts from 0, rises
    EXPECT_EQ(light_pulse.ticks, 0.0f);
    EXPECT_EQ(light_pulse.rising, -1.0f);
    EXPECT_FLOAT_EQ(light_pulse.intensity, 1.71f);
    for (int i = 1; i <= 299; ++i) shaft_at_new_clock(400, 10);
    EXPECT_EQ(light_pulse.intensity, 2.6f);  // held at the top
    shaft_at_new_clock(400, 10);
    EXPECT_EQ(light_pulse.rising, 0.0f);
    EXPECT_FLOAT_EQ(light_pulse.intensity, 2.59f);
}

// Row H - j runs from x + j / 7 to x + w + j / 7 (rounded) in pale yellow
// with alpha intensity / 2 * j / 2, rounded and held at 255.
TEST_F(LightShaft, RowsLeanLeftAndFadeDownward) {
    set_camera(100, 0);
    light_pulse.intensity = 2.01f;  // the first tick brings it to 2.0
    float x = 500, w = 20;     // screen x 400
    game_clock += 0.016;
    draw_light_shaft(x, w);
    ASSERT_FLOAT_EQ(light_pulse.intensity, 2.0f);
    // Top row, j = 540: shifted 77.14 to 477..497, alpha 270 held at 255.
    EXPECT_EQ(at(476, 0), paper);
    EXPECT_EQ(at(477, 0), 0xFFFFFFBEu);
    EXPECT_EQ(at(497, 0), 0xFFFFFFBEu);
    EXPECT_EQ(at(498, 0), paper);
    // Row 539, j = 1: alpha round(0.5) = 0, nothing shows.
    for (int px = 390; px < 430; ++px) EXPECT_EQ(at(px, 539), paper) << px;

    // Middle rows against single lines of the expected colour.
    const rt_image want = rt_new_image(960, 540, 32);
    std::fill(rt_image_pixels(want), rt_image_pixels(want) + 960 * 540, paper);
    rt_set_dest(want);
    rt_line(439, 270, 459, 270, rt_make_rgba(255, 255, 190, 135), RtLineMode::line);  // j 270: 400 + 38.57
    rt_line(414, 440, 434, 440, rt_make_rgba(255, 255, 190, 50), RtLineMode::line);   // j 100: 400 + 14.29
    rt_line(401, 530, 421, 530, rt_make_rgba(255, 255, 190, 5), RtLineMode::line);    // j 10: 400 + 1.43
    rt_set_dest(main_screen);
    for (const int y : {270, 440, 530})
        for (int px = 380; px < 480; ++px)
            EXPECT_EQ(at(px, y), rt_image_pixels(want)[y * 960 + px]) << px << "," << y;
}

TEST_F(LightShaft, LowestIntensityTopRowAlpha230) {
    float x = 0, w = 5;
    draw_light_shaft(x, w);  // intensity 1.7: 229.5 rounds to even
    const rt_image want = rt_new_image(960, 540, 32);
    std::fill(rt_image_pixels(want), rt_image_pixels(want) + 960 * 540, paper);
    rt_set_dest(want);
    rt_line(77, 0, 82, 0, rt_make_rgba(255, 255, 190, 230), RtLineMode::line);
    rt_set_dest(main_screen);
    for (int px = 70; px < 90; ++px) EXPECT_EQ(at(px, 0), rt_image_pixels(want)[px]) << px;
}

}  // namespace
}  // namespace render_test
