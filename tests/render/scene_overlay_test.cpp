// The scene overlays as pixels of the screen image: the play gauge, the
// stage-clear bars, the title's kana labels with their pulse, the gallery
// strip with its done latch, and the room's arm viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt_glyph.h"
#include "platform/rt_text.h"
#include "render/scene_overlay.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr const char* vl_gothic = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
constexpr std::uint32_t paper = 0xFF102030u;

std::uint32_t icon_tag(int n, int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(n) << 16 | static_cast<std::uint32_t>(x) << 8 |
           static_cast<std::uint32_t>(y);
}

class SceneOverlay : public RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        scene_state.input_mode = GameMode::menu;
        color_white = 0xFFFFFFFFu;
        color_yellow = 0xFFFFFF00u;
        color_blue = 0xFF0000FFu;
        fill(main_screen);
        rt_set_dest(main_screen);
    }

    static void fill(rt_image im) { std::fill(rt_image_pixels(im), rt_image_pixels(im) + 960 * 540, paper); }
    static std::uint32_t at(int x, int y) { return rt_image_pixels(main_screen)[y * 960 + x]; }
    static std::vector<std::uint32_t> pixels(rt_image im) {
        return std::vector<std::uint32_t>(rt_image_pixels(im), rt_image_pixels(im) + 960 * 540);
    }

    // The game's two fonts, the large one selected on the screen.
    static void load_fonts() {
        game_record.font_large = rt_load_font(vl_gothic, 50, "BOLD");
        game_record.font_small = rt_load_font(vl_gothic, 24, "BOLD");
        ASSERT_GT(game_record.font_large, 0) << "fonts-vlgothic is needed";
        rt_set_font(game_record.font_large);
        rt_set_print_mode(RtPrintMode::keep_background);
    }
};

TEST_F(SceneOverlay, PlayGaugeFillsAboveFourHundred) {
    constexpr std::uint32_t fill_colour = 0xFFE6E6C8u, frame = 0xFFA0A0DCu;
    const struct {
        std::int16_t gauge;
        int last_fill;  // last filled column inside the frame, 600 for none
    } cases[] = {{400, 600}, {401, 602}, {500, 750}, {600, 900}};  // 601.5 rounds to 602
    scene_state.input_mode = GameMode::play;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge);
        fill(main_screen);
        game_record.gauge = c.gauge;
        draw_scene_overlay();
        EXPECT_EQ(at(600, 31), frame);
        EXPECT_EQ(at(900, 32), frame);
        EXPECT_EQ(at(750, 30), frame);
        EXPECT_EQ(at(750, 33), frame);
        EXPECT_EQ(at(601, 31), c.last_fill > 600 ? fill_colour : paper);
        if (c.last_fill > 600 && c.last_fill < 900) {
            EXPECT_EQ(at(c.last_fill, 32), fill_colour);
            EXPECT_EQ(at(c.last_fill + 1, 32), paper);
        }
        EXPECT_EQ(at(750, 29), paper);
        EXPECT_EQ(at(750, 34), paper);
    }
    // Not outside play mode.
    fill(main_screen);
    scene_state.input_mode = GameMode::menu;
    draw_scene_overlay();
    EXPECT_EQ(at(600, 31), paper);
}

TEST_F(SceneOverlay, StageClearBarsDrainAndCount) {
    constexpr std::uint32_t frame = 0xFFA0A0DCu, drain = 0xFFF0F0DCu, counter = 0xFFC37878u, black = 0xFF000000u;
    scene_state.scene_id = 5.1f;
    scene_state.step = 1;
    scene_state.step_timer = 100;
    game_record.gauge = 300;  // drain ends at x 380
    scene_state.script_var5 = 3;  // counter ends at x 555
    draw_scene_overlay();
    EXPECT_EQ(at(178, 12), frame);
    EXPECT_EQ(at(782, 28), frame);
    EXPECT_EQ(at(177, 20), paper);
    EXPECT_EQ(at(180, 14), drain);
    EXPECT_EQ(at(380, 26), drain);
    EXPECT_EQ(at(381, 14), black);
    EXPECT_EQ(at(780, 26), black);
    EXPECT_EQ(at(180, 18), counter);
    EXPECT_EQ(at(555, 22), counter);
    EXPECT_EQ(at(556, 20), black);
    EXPECT_EQ(at(300, 17), drain);
    EXPECT_EQ(at(300, 23), drain);
    EXPECT_EQ(at(600, 31), paper);  // menu mode: no play gauge

    // With the play gauge in play mode; counter 7 ends at 255.
    fill(main_screen);
    scene_state.input_mode = GameMode::play;
    scene_state.script_var5 = 7;
    draw_scene_overlay();
    EXPECT_EQ(at(255, 20), counter);
    EXPECT_EQ(at(256, 20), drain);
    EXPECT_EQ(at(600, 31), 0xFFA0A0DCu);

    // Only in step 1 of a 5.x scene.
    for (const auto& [id, step] : {std::pair{5.1f, 0}, std::pair{5.1f, 2}, std::pair{6.0f, 1}, std::pair{4.9f, 1}}) {
        fill(main_screen);
        scene_state.input_mode = GameMode::menu;
        scene_state.scene_id = id;
        scene_state.step = static_cast<std::uint8_t>(step);
        draw_scene_overlay();
        EXPECT_EQ(at(178, 12), paper) << id << " step " << step;
    }
}

// What one title label shows: the exact colours of its inside (the edges
// are blended), and the columns its ink spans, within the 75 rows from its
// top.
struct LabelInk {
    int plain = 0, pulse = 0, other_opaque = 0;
    int left = 960, right = -1;
};

LabelInk label_ink(int top, rt_color32 plain, rt_color32 pulse) {
    LabelInk ink;
    for (int y = top; y < top + 75; ++y) {
        for (int x = 0; x < 960; ++x) {
            const std::uint32_t p = rt_image_pixels(main_screen)[y * 960 + x];
            if (p == paper) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            if (p == plain) {
                ++ink.plain;
            } else if (p == pulse) {
                ++ink.pulse;
            }
        }
    }
    return ink;
}

// The three labels in the 50-pixel font: GE-MUSUTA-TO (7 kana) from x 330,
// GILYARARI- (5 kana, the small ya one of them) from x 370, BERUTORUnoheya
// (7 kana) from x 300, each kana a 50-pixel square, so the ink ends within
// the last square. The selected label 2 pulses in RGB(r, g, 200) with
// s = sin(t / 8): t 61, s = 0.97390 -> r 217.39 -> 217, g 237.39 -> 237;
// t 100, s = -0.06632 -> 113.37 -> 113, 133.37 -> 133; t 137,
// s = -0.98820 -> 21.18 -> 21, 41.18 -> 41. The others are RGB(120, 140,
// 160).
TEST_F(SceneOverlay, TitleLabelsWithThePulseOnTheSelectedOne) {
    load_fonts();
    constexpr rt_color32 plain = 0xFF788CA0u;
    const struct {
        std::int32_t t;
        rt_color32 pulse;
    } cases[] = {{61, 0xFFD9EDC8u}, {100, 0xFF7185C8u}, {137, 0xFF1529C8u}};
    const struct {
        int top, x, kana;
        bool selected;
    } labels[] = {{300, 330, 7, false}, {375, 370, 5, true}, {450, 300, 7, false}};
    scene_state.scene_id = -1;
    scene_state.step = 1;
    scene_state.script_var1 = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        fill(main_screen);
        scene_state.step_timer = c.t;
        draw_scene_overlay();
        for (const auto& l : labels) {
            SCOPED_TRACE(l.top);
            const LabelInk ink = label_ink(l.top, plain, c.pulse);
            EXPECT_GT(l.selected ? ink.pulse : ink.plain, 200);
            EXPECT_EQ(l.selected ? ink.plain : ink.pulse, 0);
            EXPECT_GE(ink.left, l.x);
            EXPECT_LT(ink.left, l.x + 15);
            EXPECT_GT(ink.right, l.x + 50 * (l.kana - 1));
            EXPECT_LT(ink.right, l.x + 50 * l.kana);
        }
    }

    // Absent in the first 60 steps of step 1 and in other steps.
    for (const auto& [step, t] : {std::pair{1, 60}, std::pair{0, 200}, std::pair{2, 200}}) {
        fill(main_screen);
        scene_state.step = static_cast<std::uint8_t>(step);
        scene_state.step_timer = t;
        draw_scene_overlay();
        EXPECT_TRUE(pixels(main_screen) == std::vector<std::uint32_t>(960 * 540, paper)) << step << " " << t;
    }
}

TEST_F(SceneOverlay, GalleryStripOfTheChosenPicture) {
    scene_state.scene_id = 100;
    scene_state.step = 2;
    scene_state.script_var4 = 0;  // no current item: all white, latch untouched
    scene_state.script_var5 = 7;
    const struct {
        std::int16_t picture;
        int boxes;
    } cases[] = {{1, 7}, {2, 12}, {3, 10}, {4, 11}, {0, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        fill(main_screen);
        scene_state.script_var3 = c.picture;
        draw_scene_overlay();
        const int end = 40 * c.boxes + 20;  // right edge of the last box
        for (int i = 0; i < c.boxes; ++i) {
            EXPECT_EQ(at(i * 40 + 20, 20), 0xFFFFFFFFu) << i;  // the link
            EXPECT_EQ(at(i * 40 + 30, 19), paper) << i;
            EXPECT_EQ(at(i * 40 + 40, 5), color_white) << i;
            EXPECT_EQ(at(i * 40 + 60, 35), color_white) << i;
            EXPECT_EQ(at(i * 40 + 50, 36), paper) << i;
        }
        EXPECT_EQ(at(end + 1, 20), paper);
        EXPECT_EQ(at(19, 20), paper);
        EXPECT_EQ(scene_state.script_var5, 7);
    }
}

TEST_F(SceneOverlay, GalleryCurrentItemYellowUntilPlayedThrough) {
    scene_state.scene_id = 100;
    scene_state.step = 2;
    scene_state.script_var3 = 1;
    scene_state.script_var4 = 2;  // box 1, x 80..100
    Actor& panel = characters[10];
    const struct {
        std::int16_t frame, steps;
        double duration;
        std::int16_t latch_before, latch_after;
    } cases[] = {
        {1, 7, 0.1, 0, 1},      // 7 steps > floor(6.25): back at frame 1 after a full pass
        {1, 6, 0.1, 1, 0},      // a fresh first pass clears it
        {3, 0, 5000.0, 0, 1},   // a held frame is done at once
        {1, 0, 5000.0, 0, 1},
        {2, 50, 0.1, 1, 1},     // other frames leave the latch
        {2, 50, 0.1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.steps << " " << c.duration << " " << c.latch_before);
        fill(main_screen);
        panel.frame = c.frame;
        panel.anim_steps = c.steps;
        panel.frame_duration = c.duration;
        scene_state.script_var5 = c.latch_before;
        draw_scene_overlay();
        EXPECT_EQ(scene_state.script_var5, c.latch_after);
        EXPECT_EQ(at(90, 20), c.latch_after == 1 ? color_blue : color_yellow);
        EXPECT_EQ(at(50, 20), color_white);
        EXPECT_EQ(at(130, 20), color_white);
    }
}

class RoomOverlay : public SceneOverlay {
protected:
    static constexpr std::uint32_t text_colour = 0xFFE6E6FFu;  // 230, 230, 255

    void SetUp() override {
        SceneOverlay::SetUp();
        load_fonts();
        scene_state.scene_id = 10000;
        const rt_image sheet = rt_new_image(25 * 50, 50, 32);  // icons 1..25
        for (int n = 1; n <= 25; ++n)
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x) rt_image_pixels(sheet)[y * 1250 + (n - 1) * 50 + x] = icon_tag(n, x, y);
        game_record.arm_icons = sheet;
    }

    // The screen's pixels in [left, right) x [top, bottom), and how many of
    // them are the inside of text (the edges are blended).
    static std::vector<std::uint32_t> area(int left, int top, int right, int bottom) {
        std::vector<std::uint32_t> got;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) got.push_back(at(x, y));
        return got;
    }
    static int text_pixels(int left, int top, int right, int bottom) {
        int n = 0;
        for (std::uint32_t p : area(left, top, right, bottom)) n += p == text_colour;
        return n;
    }
};

// The pose's icon at twice its size at (40, 10); its number and "/7" at
// (10, 114) in the 50-pixel font, after the blank of the conversion; the
// owned count as "ARMS: 7/25" in the 24-pixel font at (760, 500). Poses
// outside 1..7 show no icon and the number 0, like pose 0; pose 7 names
// icon 26, past a sheet of 25.
TEST_F(RoomOverlay, PoseIconAndTexts) {
    const struct {
        std::int16_t pose, icon;
    } cases[] = {{1, 3}, {3, 11}, {6, 25}, {7, 0}, {0, 0}, {9, 0}};
    scene_state.script_var1 = 7;
    std::vector<std::vector<std::uint32_t>> numbers;
    std::vector<std::uint32_t> arms_count;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pose);
        fill(main_screen);
        scene_state.script_var3 = c.pose;
        draw_scene_overlay();
        if (c.icon != 0) {
            EXPECT_EQ(at(40, 10), icon_tag(c.icon, 0, 0));
            EXPECT_EQ(at(139, 109), icon_tag(c.icon, 49, 49));
            EXPECT_EQ(at(40 + 2 * 30 + 1, 10 + 2 * 12), icon_tag(c.icon, 30, 12));
        } else {
            EXPECT_EQ(area(40, 10, 140, 110), std::vector<std::uint32_t>(100 * 100, paper)) << "no icon";
        }
        // The blank: no ink in the first few columns; then the number.
        EXPECT_EQ(text_pixels(10, 114, 20, 180), 0);
        EXPECT_GT(text_pixels(10, 114, 130, 180), 100);
        EXPECT_EQ(text_pixels(0, 180, 960, 500), 0);  // nothing between the two texts
        EXPECT_GT(text_pixels(760, 500, 960, 530), 50);
        // Ten glyphs of 24 pixels: short of the 50-pixel font's rows and width.
        EXPECT_EQ(text_pixels(760, 530, 960, 540) + text_pixels(930, 500, 960, 540), 0);
        numbers.push_back(area(10, 114, 130, 180));
        if (arms_count.empty()) arms_count = area(760, 500, 960, 530);
        EXPECT_EQ(area(760, 500, 960, 530), arms_count) << "the same count every time";
    }
    EXPECT_NE(numbers[0], numbers[1]);  // 1/7 and 3/7
    EXPECT_NE(numbers[3], numbers[4]);  // 7/7 and 0/7
    EXPECT_EQ(numbers[4], numbers[5]);  // pose 0 and pose 9 both read 0/7
}

// With 16 or more owned arm types "<" and ">" stand at (10, 30) and
// (145, 30), left and right of the icon, in the 50-pixel font; the screen
// has that font again afterwards.
TEST_F(RoomOverlay, ArrowsFromSixteenOwnedAndTheLargeFontAfter) {
    scene_state.script_var3 = 0;  // no icon in between
    for (const std::int16_t owned : {15, 16, 25}) {
        SCOPED_TRACE(owned);
        fill(main_screen);
        scene_state.script_var1 = owned;
        draw_scene_overlay();
        EXPECT_EQ(rt_face_metrics(rt_dest_font()).pixel_size, 50);
        const bool arrows = owned > 15;
        EXPECT_EQ(text_pixels(10, 30, 40, 100) > 20, arrows);
        EXPECT_EQ(text_pixels(145, 30, 200, 100) > 20, arrows);
        EXPECT_EQ(text_pixels(40, 0, 145, 110), 0);
    }
}

}  // namespace
}  // namespace render_test
