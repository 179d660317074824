// Tiled blocks from the tile sheet: which types, the view test and the
// clipping that moves the source edges along. Destinations are world
// coordinates, so the tests draw onto an image as large as the world part
// they use.
#include <gtest/gtest.h>

#include <cstdint>

#include "render/block_tiles.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr int world_w = 1400, world_h = 800;
constexpr std::uint32_t paper = 0xFF102030u;

// Tile sheet pixel at (x, y): both in the tag, like the sprite sheets.
std::uint32_t tile(int x, int y) { return sheet_tag(1, x, y); }

class BlockTiles : public RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        const rt_image sheet = rt_new_image(200, 120, 32);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x) rt_image_pixels(sheet)[y * 200 + x] = tile(x, y);
        layers[1].image = sheet;
        world = rt_new_image(world_w, world_h, 32);
        std::fill(rt_image_pixels(world), rt_image_pixels(world) + world_w * world_h, paper);
        rt_set_dest(world);
        set_camera(100, 50);  // view 100..1059 x 50..589
    }

    std::uint32_t at(int x, int y) const { return rt_image_pixels(world)[y * world_w + x]; }

    // A 41 x 21 block from sheet box (10, 5) at world (left, top); the top
    // edge may slope, the higher corner gives the top.
    static Block& put_block(std::size_t slot, std::int16_t type, float left, float top_left_y, float top_right_y) {
        Block& b = blocks[slot];
        b = Block{};
        b.type = type;
        b.top_left_x = left;
        b.bottom_left_x = left;
        b.top_right_x = left + 40;
        b.bottom_right_x = left + 40;
        b.top_left_y = top_left_y;
        b.top_right_y = top_right_y;
        b.bottom_left_y = top_left_y + 20;
        b.bottom_right_y = top_right_y + 20;
        b.box_x = 10;
        b.box_y = 5;
        b.box_w = 40;
        b.box_h = 20;
        return b;
    }

    rt_image world = rt_no_image;
};

TEST_F(BlockTiles, OnlyTypes1_2And5AreDrawn) {
    for (std::int16_t type = 0; type <= 10; ++type) {
        SCOPED_TRACE(type);
        std::fill(rt_image_pixels(world), rt_image_pixels(world) + world_w * world_h, paper);
        put_block(7, type, 300, 200, 200);
        draw_blocks_in_view();
        const bool drawn = type == 1 || type == 2 || type == 5;
        EXPECT_EQ(at(300, 200), drawn ? tile(10, 5) : paper);
        EXPECT_EQ(at(340, 220), drawn ? tile(50, 25) : paper);
    }
}

TEST_F(BlockTiles, InsideTheViewAtWorldCoordinatesFromTheHigherCorner) {
    put_block(1, 1, 300, 210, 190);  // top 190, bottom 210
    put_block(100, 2, 500, 150, 150);
    draw_blocks_in_view();
    EXPECT_EQ(at(300, 190), tile(10, 5));
    EXPECT_EQ(at(320, 200), tile(30, 15));
    EXPECT_EQ(at(340, 210), tile(50, 25));
    EXPECT_EQ(at(299, 200), paper);
    EXPECT_EQ(at(341, 200), paper);
    EXPECT_EQ(at(320, 189), paper);
    EXPECT_EQ(at(320, 211), paper);
    EXPECT_EQ(at(500, 150), tile(10, 5));  // slot 100 is visited
}

TEST_F(BlockTiles, ViewEdges) {
    // Right edge on Camera.left, or left edge on Camera.right: skipped.
    put_block(1, 1, 60, 200, 200);    // 60..100
    put_block(2, 1, 1059, 200, 200);  // 1059..1099
    // Bottom edge on Camera.top, top edge on Camera.bottom: skipped.
    put_block(3, 1, 400, 30, 30);   // 30..50
    put_block(4, 1, 500, 589, 589);
    draw_blocks_in_view();
    EXPECT_EQ(at(100, 200), paper);
    EXPECT_EQ(at(1059, 200), paper);
    EXPECT_EQ(at(420, 50), paper);
    EXPECT_EQ(at(520, 589), paper);
}

TEST_F(BlockTiles, ClippedToTheViewWithTheSourceShifted) {
    put_block(1, 1, 80, 300, 300);     // 20 hidden on the left
    put_block(2, 1, 1040, 400, 400);   // 1040..1080: 21 hidden on the right
    put_block(3, 1, 600, 40, 40);      // 40..60: 10 hidden above
    put_block(4, 1, 700, 580, 580);    // 580..600: 11 hidden below
    draw_blocks_in_view();
    EXPECT_EQ(at(99, 310), paper);
    EXPECT_EQ(at(100, 300), tile(30, 5));
    EXPECT_EQ(at(120, 320), tile(50, 25));
    EXPECT_EQ(at(1040, 400), tile(10, 5));
    EXPECT_EQ(at(1059, 410), tile(29, 15));
    EXPECT_EQ(at(1060, 410), paper);
    EXPECT_EQ(at(600, 49), paper);
    EXPECT_EQ(at(600, 50), tile(10, 15));
    EXPECT_EQ(at(640, 60), tile(50, 25));
    EXPECT_EQ(at(700, 580), tile(10, 5));
    EXPECT_EQ(at(740, 589), tile(50, 14));
    EXPECT_EQ(at(740, 590), paper);
}

}  // namespace
}  // namespace render_test
