// The scene overlays as pixels of the screen image: the play gauge, the
// stage-clear bars, the title's kana labels with their pulse, the gallery
// strip with its done latch, and the room's arm viewer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt_draw.h"
#include "platform/rt_text.h"
#include "render/kana.h"
#include "render/scene_overlay.h"
#include "render/text_printer.h"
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

    // A paper image with the fonts and print mode of the screen, made the
    // destination; the caller draws what it expects and calls `expect_screen`.
    rt_image reference() {
        const rt_image im = rt_new_image(960, 540, 32);
        fill(im);
        rt_set_dest(im);
        rt_set_font(game_record.font_large);
        rt_set_print_mode(RtPrintMode::keep_background);
        return im;
    }
    void expect_screen(rt_image want) {
        rt_set_dest(main_screen);
        EXPECT_TRUE(pixels(main_screen) == pixels(want));
        rt_free_image(want);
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

// The labels as the printer draws them: the first two upper-cased before
// conversion (katakana), the third as written.
void print_labels(rt_color32 c1, rt_color32 c2, rt_color32 c3) {
    const std::string l1 = romaji_to_kana("GE,-,MU,SU,TA,-,TO");
    const std::string l2 = romaji_to_kana("GI,LYA,RA,RI,-");
    const std::string l3 = romaji_to_kana("BE,RU,TO,RU,no,he,ya");
    print_utf8_text(330, 300, l1, static_cast<std::int64_t>(l1.size()), c1, 0);
    print_utf8_text(370, 375, l2, static_cast<std::int64_t>(l2.size()), c2, 0);
    print_utf8_text(300, 450, l3, static_cast<std::int64_t>(l3.size()), c3, 0);
}

TEST_F(SceneOverlay, TitleLabelsWithThePulseOnTheSelectedOne) {
    load_fonts();
    constexpr rt_color32 plain = 0xFF788CA0u;
    scene_state.scene_id = -1;
    scene_state.step = 1;
    scene_state.script_var1 = 2;
    for (const std::int32_t t : {61, 100, 137}) {
        SCOPED_TRACE(t);
        fill(main_screen);
        scene_state.step_timer = t;
        draw_scene_overlay();
        const double s = std::sin(t / 8.0);
        const rt_color32 pulse = rt_make_rgb(std::nearbyint(s * 100 + 120), std::nearbyint(s * 100 + 140), 200);
        const rt_image want = reference();
        print_labels(plain, pulse, plain);
        expect_screen(want);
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

    // What the viewer shows for a pose number and owned count, icon aside.
    rt_image expected_texts(const std::string& pose_number, const std::string& owned, bool arrows) {
        const rt_image want = reference();
        rt_color(0xFFE6E6FFu);
        rt_print_string(10, 114, pose_number + "/7");
        rt_set_font(game_record.font_small);
        rt_print_string(760, 500, "ARMS:" + owned + "/25");
        rt_set_font(game_record.font_large);
        if (arrows) {
            rt_print_string(10, 30, "<");
            rt_print_string(145, 30, ">");
        }
        return want;
    }
};

TEST_F(RoomOverlay, PoseIconAndTexts) {
    const struct {
        std::int16_t pose, icon;
        std::string number;
    } cases[] = {{1, 3, " 1"}, {3, 11, " 3"}, {6, 25, " 6"}, {7, 0, " 7"}, {0, 0, " 0"}, {9, 0, " 0"}};
    scene_state.script_var1 = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pose);
        fill(main_screen);
        scene_state.script_var3 = c.pose;
        draw_scene_overlay();
        // Icon 26 (pose 7) lies beyond a sheet of 25, pose 0 left of it: no icon.
        if (c.icon != 0) {
            EXPECT_EQ(at(40, 10), icon_tag(c.icon, 0, 0));
            EXPECT_EQ(at(139, 109), icon_tag(c.icon, 49, 49));
            EXPECT_EQ(at(40 + 2 * 30 + 1, 10 + 2 * 12), icon_tag(c.icon, 30, 12));
        }
        const rt_image want = expected_texts(c.number, " 7", false);
        if (c.icon != 0) {
            const rt_image icons = game_record.arm_icons;
            rt_put_image(40, 10, 139, 109, icons, 0, (c.icon - 1) * 50, 0, (c.icon - 1) * 50 + 49, 49, false);
        }
        expect_screen(want);
    }
}

TEST_F(RoomOverlay, ArrowsFromSixteenOwnedAndTheLargeFontAfter) {
    scene_state.script_var3 = 0;
    for (const std::int16_t owned : {15, 16, 25}) {
        SCOPED_TRACE(owned);
        fill(main_screen);
        scene_state.script_var1 = owned;
        draw_scene_overlay();
        EXPECT_EQ(current_font_pixel_size(), 50);
        expect_screen(expected_texts(" 0", " " + std::to_string(owned), owned > 15));
    }
}

}  // namespace
}  // namespace render_test
