// Start-up on the headless backend in the stand-in data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game_fixture.h"
#include "headless.h"
#include "image_preload.h"
#include "image_store.h"
#include "platform/rt_display.h"
#include "platform/rt_image_load.h"
#include "platform/rt_text.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

using StartUp = StartedGame;

TEST_F(StartUp, LeavesTheValuesTheFirstFrameNeeds) {
    EXPECT_TRUE(headless_error_boxes().empty());
    EXPECT_EQ(headless_title(), "DEZUZI RAR");
    EXPECT_EQ(frame_period, 0.016);
    EXPECT_EQ(game_clock, static_cast<double>(0.016f));
    EXPECT_EQ(lag_count, 1.0f);
    EXPECT_EQ(hud_on, -1.0f);
    EXPECT_EQ(view_size.width, 960);
    EXPECT_EQ(view_size.height, 540);
    EXPECT_EQ(view_size.bits_per_pixel, 32);
    EXPECT_EQ(view_size.bytes_per_pixel, 4);
    EXPECT_EQ(characters[1].kind, 1);
    EXPECT_EQ(scene_state.scene_id, -1.0f);
    EXPECT_EQ(sprite_zoom, 1.0);
    EXPECT_EQ(gravity, 2000.0f);
    EXPECT_EQ(ground_friction, 0.6f);
    EXPECT_EQ(color_yellow, 0xFFFFFF00u);
    EXPECT_EQ(color_blue, 0xFF0000FFu);
    EXPECT_EQ(hurt_boxes.size(), 2u);
    EXPECT_EQ(attack_boxes.size(), 2u);
}

TEST_F(StartUp, OpensScreenFontsIconsAndCanvas) {
    EXPECT_GE(game_record.font_large, 32);
    EXPECT_GE(game_record.font_small, 32);
    EXPECT_NE(game_record.font_large, game_record.font_small);
    EXPECT_EQ(rt_screen_image(), main_screen);
    EXPECT_EQ(rt_dest_image(), main_screen);
    const RtImage* screen = rt_image_lookup(main_screen);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->font, game_record.font_large);
    EXPECT_EQ(screen->print_mode, static_cast<std::int32_t>(RtPrintMode::keep_background));
    EXPECT_TRUE(headless_mouse_hidden());

    const RtImage* icons = rt_image_lookup(game_record.arm_icons);
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->width, 26 * 50);
    EXPECT_EQ(icons->height, 50);
    EXPECT_EQ(icons->mode, rt_mode_software);
    EXPECT_EQ(game_record.icon_width, 50);
    EXPECT_EQ(game_record.icon_height, 50);

    // The unit tests link the `game` build: a software canvas.
    const RtImage* canvas = rt_image_lookup(layers[0].image);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->width, 960);
    EXPECT_EQ(canvas->height, 540);
    EXPECT_EQ(canvas->mode, rt_mode_software);
    EXPECT_EQ(layers[0].width, 0);
    EXPECT_EQ(layers[0].depth, 0);
}

// The title's background is decoded ahead with the sprite sheets: it is the
// picture a plain load gives, and nothing decoded ahead is left over.
TEST_F(StartUp, TitleBackgroundDecodedAheadIsThePlainPicture) {
    EXPECT_FALSE(image_preload_pending());
    const RtImage* background = rt_image_lookup(layers[2].image);
    ASSERT_NE(background, nullptr);
    const rt_image plain = rt_load_image("./dezuzirar/bg0.imf", rt_mode_software);
    const RtImage* expected = rt_image_lookup(plain);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(background->width, 960);
    EXPECT_EQ(background->height, 540);
    EXPECT_TRUE(background->pixels == expected->pixels);
    rt_free_image(plain);
}

// A text field nothing has assigned holds zero bytes, not spaces.
TEST_F(StartUp, UnassignedTextFieldsHoldZeroBytes) {
    EXPECT_TRUE(std::all_of(game_record.flag_list.begin(), game_record.flag_list.end(),
                            [](char c) { return c == 0; }));
}

// Without the font the handles are -1 and selecting one reports error 258;
// start-up goes on when the user continues.
TEST(StartUpWithoutData, ReportsTheMissingFontAndGoesOn) {
    headless_reset(start_clock_ms);
    reset_game_state();
    auto previous = std::filesystem::current_path();
    auto empty = std::filesystem::temp_directory_path() / ("dezuzi_empty_" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    std::filesystem::current_path(empty);
    start_up();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(empty);

    EXPECT_EQ(game_record.font_large, -1);
    EXPECT_EQ(game_record.arm_icons, -1);
    // The missing asset files report after it (see assets_test).
    ASSERT_FALSE(headless_error_boxes().empty());
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #258");
    EXPECT_EQ(characters[1].kind, 1);
}

}  // namespace
