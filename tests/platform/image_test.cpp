// Images: handles, creation, copies, freeing, the destination, colours.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "image_store.h"
#include "rt_draw.h"
#include "rt_image.h"

namespace {

// The error box shown last, or "" when none.
std::string last_box_title() {
    const auto& boxes = headless_error_boxes();
    return boxes.empty() ? "" : boxes.back().title;
}

// The box names the game's line that made the failing call.
void expect_box_at(int code, unsigned line) {
    ASSERT_FALSE(headless_error_boxes().empty());
    EXPECT_EQ(last_box_title(), "Unhandled Error #" + std::to_string(code));
    EXPECT_EQ(headless_error_boxes().back().text.rfind("Line: " + std::to_string(line) + " ", 0), 0u)
        << headless_error_boxes().back().text;
}

TEST(Image, NewImagesAreTransparentWithDistinctNegativeHandles) {
    headless_reset();
    const rt_image a = rt_new_image(3, 2, 32);
    const rt_image b = rt_new_image(960, 540, 33);
    EXPECT_LT(a, -1);
    EXPECT_LT(b, -1);
    EXPECT_NE(a, b);
    EXPECT_EQ(rt_get_image_width(a), 3);
    EXPECT_EQ(rt_get_image_height(a), 2);
    EXPECT_EQ(rt_get_image_width(b), 960);
    EXPECT_EQ(rt_get_image_height(b), 540);
    EXPECT_EQ(rt_image_lookup(b)->mode, rt_mode_hardware);
    // A 3×2 image has 6 pixels, each of which must start at 0.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rt_image_pixels(a)[i], 0u);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST(Image, BadSizeOrModeIsIllegalAndGivesNoImage) {
    struct Case {
        std::int32_t w, h, mode;
    };
    // Each case resets first, so the box checked belongs to that case alone.
    for (const Case c : {Case{0, 5, 32}, Case{5, 0, 32}, Case{-3, 5, 32}, Case{5, 5, 256}, Case{5, 5, 0}}) {
        headless_reset();
        EXPECT_EQ(rt_new_image(c.w, c.h, c.mode), rt_no_image) << c.w << "x" << c.h << " mode " << c.mode;
        EXPECT_EQ(last_box_title(), "Unhandled Error #5");
    }
}

TEST(Image, FreedHandleIsInvalidAndItsSlotIsReused) {
    headless_reset();
    const rt_image a = rt_new_image(4, 4, 32);
    const rt_image b = rt_new_image(4, 4, 32);
    rt_free_image(a);
    EXPECT_TRUE(headless_error_boxes().empty());
    EXPECT_EQ(rt_image_lookup(a), nullptr);
    // The expected line is taken from the next line, which makes the failing call.
    const unsigned line = __LINE__ + 1;
    EXPECT_EQ(rt_get_image_width(a), 0);
    expect_box_at(258, line);
    EXPECT_EQ(rt_new_image(2, 2, 32), a);  // lowest free slot first
    EXPECT_EQ(rt_get_image_width(b), 4);
}

TEST(Image, InvalidHandlesRaise258AndDoNothing) {
    headless_reset();
    const rt_image live = rt_new_image(2, 2, 32);
    rt_image freed = rt_new_image(2, 2, 32);
    rt_free_image(freed);
    // The invalid handles are rt_no_image, zero, a positive value, a freed handle and one far
    // below any slot.
    for (const rt_image h : {rt_no_image, rt_image{0}, rt_image{5}, freed, rt_image{-1000}}) {
        headless_reset();
        // The reset empties the store, so the first new image takes the handle live had. The
        // handle in freed stays unallocated.
        const rt_image keep = rt_new_image(2, 2, 32);
        ASSERT_EQ(keep, live);
        EXPECT_EQ(rt_get_image_width(h), 0) << h;
        EXPECT_EQ(last_box_title(), "Unhandled Error #258") << h;
        headless_reset();
        rt_free_image(h);
        EXPECT_EQ(last_box_title(), "Unhandled Error #258") << h;
        headless_reset();
        // The copy is attempted last. Width, free and copy each raise their own box for the same
        // handle.
        EXPECT_EQ(rt_copy_image(h, 32), rt_no_image);
        EXPECT_EQ(last_box_title(), "Unhandled Error #258") << h;
    }
}

TEST(Image, CopyHoldsTheSamePixelsIndependently) {
    headless_reset();
    const rt_image a = rt_new_image(2, 2, 32);
    rt_image_pixels(a)[3] = 0xFF123456u;
    // The font is set through the store, so the copy is seen to carry it along with the pixels.
    rt_image_lookup(a)->font = 40;
    const rt_image c = rt_copy_image(a, 33);
    ASSERT_LT(c, -1);
    EXPECT_NE(c, a);
    // The copy takes the mode passed to rt_copy_image, and 33 is stored as rt_mode_hardware.
    EXPECT_EQ(rt_image_lookup(c)->mode, rt_mode_hardware);
    EXPECT_EQ(rt_image_lookup(c)->font, 40);
    EXPECT_EQ(rt_image_pixels(c)[3], 0xFF123456u);
    // Changing the original afterwards must not reach the copy.
    rt_image_pixels(a)[3] = 0;
    EXPECT_EQ(rt_image_pixels(c)[3], 0xFF123456u);

    // Mode 8 is refused with box #5.
    EXPECT_EQ(rt_copy_image(a, 8), rt_no_image);
    EXPECT_EQ(last_box_title(), "Unhandled Error #5");
}

TEST(Image, ScreenIsTheDestinationAndDestZeroSelectsIt) {
    headless_reset();
    // Before any screen is set there is no destination.
    EXPECT_EQ(rt_dest(), nullptr);
    const rt_image screen = rt_new_image(8, 8, 32);
    const rt_image other = rt_new_image(8, 8, 32);
    // Setting the screen also makes it the current destination.
    rt_image_set_screen(screen);
    EXPECT_EQ(rt_image_screen(), screen);
    EXPECT_EQ(rt_dest_image(), screen);
    rt_set_dest(other);
    EXPECT_EQ(rt_dest_image(), other);
    rt_set_dest(0);
    EXPECT_EQ(rt_dest_image(), screen);

    const unsigned line = __LINE__ + 1;
    // An invalid handle raises #258 and leaves the destination as it was.
    rt_set_dest(rt_no_image);
    expect_box_at(258, line);
    EXPECT_EQ(rt_dest_image(), screen);  // unchanged
}

TEST(Image, DestZeroWithoutAScreenIsInvalid) {
    headless_reset();
    rt_set_dest(0);
    EXPECT_EQ(last_box_title(), "Unhandled Error #258");
    EXPECT_EQ(rt_dest(), nullptr);
}

// Drawing finds the screen and the destination without a handle, so
// neither may vanish under it.
TEST(Image, FreeingTheScreenOrDestinationIsRefused) {
    headless_reset();
    const rt_image screen = rt_new_image(8, 8, 32);
    const rt_image canvas = rt_new_image(8, 8, 32);
    rt_image_set_screen(screen);
    // The screen cannot be freed. Box #5 is raised and the image is still in the store.
    rt_free_image(screen);
    EXPECT_EQ(last_box_title(), "Unhandled Error #5");
    EXPECT_NE(rt_image_lookup(screen), nullptr);
    rt_set_dest(canvas);
    // The box count is compared rather than its title, and exactly one more box must appear.
    const std::size_t boxes = headless_error_boxes().size();
    rt_free_image(canvas);
    EXPECT_EQ(headless_error_boxes().size(), boxes + 1);
    EXPECT_NE(rt_image_lookup(canvas), nullptr);
    // Once the destination is back on the screen, the canvas can be freed.
    rt_set_dest(0);
    rt_free_image(canvas);
    EXPECT_EQ(rt_image_lookup(canvas), nullptr);
}

TEST(Colour, ChannelsAreRoundedToEvenAndLimited) {
    // Alpha is stored in the top byte, then red, green and blue.
    EXPECT_EQ(rt_make_rgba32(0x12, 0x34, 0x56, 0x78), 0x78123456u);
    EXPECT_EQ(rt_make_rgb(255, 255, 190), 0xFFFFFFBEu);
    EXPECT_EQ(rt_make_rgb(0, 0, 0), 0xFF000000u);
    EXPECT_EQ(rt_make_rgba(0, 0, 0, 0), 0x00000000u);
    // 300 and 1000 are limited to 255 and -4 to 0. 254.5 is a tie and goes to the even 254.
    EXPECT_EQ(rt_make_rgba(300, -4, 254.5, 1000), 0xFFFF00FEu);
    // 0.5 goes to 0, 1.5 to 2 and 2.5 to 2: ties go to the even neighbour.
    EXPECT_EQ(rt_make_rgb(0.5, 1.5, 2.5), 0xFF000202u);
    // 229.5 rounds to the even 230, which is 0xE6.
    EXPECT_EQ(rt_make_rgba(1, 2, 3, 229.5), 0xE6010203u);
}

}  // namespace
