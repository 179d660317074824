// draw_sprite_transformed: corners, scaling about the pivot, rotation, and
// the sheet's alpha changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/rt_draw.h"
#include "render/sprite_transform.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using SpriteTransform = RenderScene;

std::vector<std::uint32_t> canvas_copy() {
    return {rt_image_pixels(layers[0].image), rt_image_pixels(layers[0].image) + 960 * 540};
}

// Where on the canvas a tagged source pixel landed (the first such pixel).
bool find_tag(std::uint32_t tag, int& x, int& y) {
    for (y = 0; y < 540; ++y)
        for (x = 0; x < 960; ++x)
            if (canvas_pixel(x, y) == tag) return true;
    return false;
}

TEST_F(SpriteTransform, UnturnedFrameCoversThePlainCopysPixels) {
    make_tagged_sheet(4, 80, 120, 2);
    pivot_x = 470;
    pivot_y = 383;
    for (const std::int16_t facing : {Facing::right, Facing::left}) {
        clear_canvas();
        const bool right = facing == Facing::right;
        rt_put_image(right ? 430 : 509, 263, right ? 509 : 430, 382, sprite_sheets[4].image, layers[0].image, 80, 0,
                     159, 119, false);
        const std::vector<std::uint32_t> plain = canvas_copy();
        clear_canvas();
        draw_sprite_transformed(470, 383, facing, 4, 2, 1.0f, 0.0f, 0.0f);
        EXPECT_TRUE(plain == canvas_copy()) << "facing " << facing;
    }
}

TEST_F(SpriteTransform, ScalesAboutThePivot) {
    make_tagged_sheet(4, 80, 120, 2);
    pivot_x = 460;
    pivot_y = 383;
    draw_sprite_transformed(470, 383, Facing::right, 4, 2, 2.0f, 0.0f, 0.0f);
    // 160 x 240 with its bottom middle at (480, 383), 20 right of the pivot.
    const DrawnBox b = drawn_box();
    EXPECT_EQ(b.left, 400);
    EXPECT_EQ(b.right, 559);
    EXPECT_EQ(b.top, 143);
    EXPECT_EQ(b.bottom, 382);
    EXPECT_EQ(canvas_pixel(400, 143), sheet_tag(2, 0, 0));
    EXPECT_EQ(canvas_pixel(559, 382), sheet_tag(2, 79, 119));
}

TEST_F(SpriteTransform, QuarterTurnLiesOnItsSideClockwise) {
    make_tagged_sheet(1, 40, 100, 1);
    pivot_x = 500;
    pivot_y = 300;
    draw_sprite_transformed(500, 300, Facing::right, 1, 1, 1.0f, 90.0f, 0.0f);
    const DrawnBox b = drawn_box();
    EXPECT_NEAR(b.width(), 100, 2);
    EXPECT_NEAR(b.height(), 40, 2);
    EXPECT_NEAR((b.top + b.bottom) / 2.0, 250, 1.5);  // centred 50 above the point
    // Clockwise: the frame's top edge now faces right.
    struct Corner {
        int sx, sy, x, y;
    };
    // Pixels one in from the frame's corners (the corners themselves may
    // fall on an edge that leaves them out).
    const Corner corners[] = {{1, 1, 548, 231}, {38, 1, 548, 268}, {1, 98, 451, 231}, {38, 98, 451, 268}};
    for (const Corner& c : corners) {
        int x = 0, y = 0;
        ASSERT_TRUE(find_tag(sheet_tag(1, c.sx, c.sy), x, y)) << c.sx << "," << c.sy;
        EXPECT_LE(std::abs(x - c.x), 2) << c.sx << "," << c.sy;
        EXPECT_LE(std::abs(y - c.y), 2) << c.sx << "," << c.sy;
    }
}

class FadedSheet : public RenderScene {
protected:
    // One 4 x 4 frame: opaque, translucent (alpha 100) and clear pixels.
    void SetUp() override {
        RenderScene::SetUp();
        make_plain_sheet(3, 4, 4, 0xFF808080u);
        std::uint32_t* px = rt_image_pixels(sprite_sheets[3].image);
        for (int i = 4; i < 8; ++i) px[i] = 0x64C0C0C0u;
        for (int i = 8; i < 12; ++i) px[i] = 0x00FFFFFFu;
        pivot_x = 100;
        pivot_y = 103;
    }
    static std::uint32_t sheet_pixel(int i) { return rt_image_pixels(sprite_sheets[3].image)[i]; }
};

TEST_F(FadedSheet, FadedPartIsHalfOpaqueAndLeavesTheSheetOpaque) {
    draw_sprite_transformed(100, 103, Facing::right, 3, 1, 1.0f, 0.0f, 128.0f);
    // The plain copy's pixels: columns 98..101, rows 99..102.
    const DrawnBox b = drawn_box();
    EXPECT_EQ(b.left, 98);
    EXPECT_EQ(b.right, 101);
    EXPECT_EQ(b.top, 99);
    EXPECT_EQ(b.bottom, 102);
    const rt_image expect = rt_new_image(1, 1, 32);
    for (const std::uint32_t colour : {0x80808080u, 0x80C0C0C0u}) {
        rt_image_pixels(expect)[0] = stale;
        rt_set_dest(expect);
        rt_plot_pixel(0, 0, colour);
        const int row = colour == 0x80808080u ? 99 : 100;
        EXPECT_EQ(canvas_pixel(99, row), rt_image_pixels(expect)[0]) << std::hex << colour;
    }
    EXPECT_EQ(canvas_pixel(99, 101), stale);  // the clear row
    EXPECT_EQ(canvas_pixel(99, 102), canvas_pixel(99, 99));
    // Every pixel with any alpha is opaque now; clear ones stay clear.
    EXPECT_EQ(sheet_pixel(0), 0xFF808080u);
    EXPECT_EQ(sheet_pixel(5), 0xFFC0C0C0u);
    EXPECT_EQ(sheet_pixel(9), 0x00FFFFFFu);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(FadedSheet, NoAlphaLeavesTheSheetAlone) {
    draw_sprite_transformed(100, 103, Facing::right, 3, 1, 1.0f, 45.0f, 0.0f);
    EXPECT_EQ(sheet_pixel(5), 0x64C0C0C0u);
    EXPECT_GT(count_canvas(stale, false), 0);
}

TEST_F(FadedSheet, AlphaOutsideTheByteIsRefusedButTheSheetStillEndsOpaque) {
    headless_answer_errors(true);
    draw_sprite_transformed(100, 103, Facing::right, 3, 1, 1.0f, 0.0f, 300.0f);
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #5");
    // Drawn with the sheet's own alpha: the opaque row replaces the canvas.
    EXPECT_EQ(canvas_pixel(99, 99), 0xFF808080u);
    EXPECT_NE(canvas_pixel(99, 100), 0xFFC0C0C0u);
    EXPECT_NE(canvas_pixel(99, 100), stale);
    EXPECT_EQ(sheet_pixel(5), 0xFFC0C0C0u);
}

}  // namespace
}  // namespace render_test
