/*
 * Checks how the screen image reaches the headless presenter. rt_screen selects an image as both
 * the screen and the drawing destination. rt_display hands a copy of its pixels to the headless
 * frame list. rt_display_service_tick presents on the game's behalf until the game first calls
 * rt_display itself. The fixture resets the headless recorder and the display state before each
 * test, and resets the display state again after it.
 */
#include "rt_display.h"

#include <gtest/gtest.h>

#include "headless.h"
#include "rt_draw.h"
#include "rt_image.h"

namespace {

class Display : public ::testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        rt_display_reset();
    }
    void TearDown() override { rt_display_reset(); }
};

TEST_F(Display, PresentsACopyOfTheScreen) {
    const rt_image screen = rt_new_image(960, 540, rt_mode_software);
    rt_screen(screen);
    EXPECT_EQ(rt_screen_image(), screen);
    EXPECT_EQ(rt_dest_image(), screen);
    rt_cls(0, 0xFF112233u);
    rt_display();
    rt_cls(0, 0u);  // the game clears at once after presenting

    ASSERT_EQ(headless_frame_count(), 1);
    const HeadlessFrame& frame = headless_frames().back();
    EXPECT_EQ(frame.width, 960);
    EXPECT_EQ(frame.height, 540);
    // Reading 0xFF112233 after the second clear shows that the frame holds its own copy, taken at
    // rt_display, and not a view of the screen image.
    EXPECT_EQ(frame.pixels.front(), 0xFF112233u);
    EXPECT_EQ(frame.pixels.back(), 0xFF112233u);
}

TEST_F(Display, AnInvalidScreenRaises258AndKeepsTheScreen) {
    const rt_image screen = rt_new_image(8, 8, rt_mode_software);
    rt_screen(screen);
    // Neither -1 nor screen - 7 is expected to name an image, so each call raises error 258 and
    // the earlier screen stays selected.
    rt_screen(-1);
    rt_screen(screen - 7);
    ASSERT_EQ(headless_error_boxes().size(), 2u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #258");
    EXPECT_EQ(rt_screen_image(), screen);
}

TEST_F(Display, ServiceTicksPresentTheScreenOnlyUntilTheGamePresents) {
    rt_display_service_tick();  // no screen yet: nothing to show
    EXPECT_EQ(headless_frame_count(), 0);

    const rt_image screen = rt_new_image(4, 4, rt_mode_software);
    rt_screen(screen);
    rt_cls(0, 0xFF00FF00u);
    rt_display_service_tick();
    ASSERT_EQ(headless_frame_count(), 1);
    // Index 5 is column 1 of row 1 in the 4-pixel-wide frame.
    EXPECT_EQ(headless_frames().back().pixels[5], 0xFF00FF00u);

    rt_display();
    rt_display_service_tick();
    rt_display_service_tick();
    // Once the game has presented, the two later ticks add no frame, so the count stays at 2.
    EXPECT_EQ(headless_frame_count(), 2);
}

}  // namespace
