// Blocks: creation into the lowest free slot with its inner box, and moves
// that add up over a logic step.
#include <gtest/gtest.h>

#include "actors/block.h"
#include "headless.h"
#include "shell/shared_state.h"

namespace {

// Each test clears the headless outputs (error boxes included) and the whole game state, so the
// block pool starts empty.
class Blocks : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
    }
};

// Arguments are type, left x, right x, then the top-left, bottom-left, top-right and bottom-right
// y. Type 4 is stored as solid. last_spawned is preset to 42 to show that creation overwrites it.
// The box spans the corners: y from 720 and height 750 - 720 = 30.
TEST_F(Blocks, FlatFloorFillsSlotOne) {
    last_spawned = 42;
    add_block(4, 0, 12000, 720, 750, 720, 750);
    EXPECT_EQ(last_spawned, 1);
    EXPECT_EQ(last_block, 1.0f);
    const Block& b = blocks[1];
    EXPECT_EQ(b.type, BlockType::solid);
    EXPECT_EQ(b.slot, 1);
    EXPECT_EQ(b.top_left_x, 0.0f);
    EXPECT_EQ(b.bottom_left_x, 0.0f);
    EXPECT_EQ(b.top_right_x, 12000.0f);
    EXPECT_EQ(b.bottom_right_x, 12000.0f);
    EXPECT_EQ(b.top_left_y, 720.0f);
    EXPECT_EQ(b.bottom_left_y, 750.0f);
    EXPECT_EQ(b.top_right_y, 720.0f);
    EXPECT_EQ(b.bottom_right_y, 750.0f);
    EXPECT_EQ(b.x, 0.0f);  // only moves write it
    EXPECT_EQ(b.box_x, 0);
    EXPECT_EQ(b.box_y, 720);
    EXPECT_EQ(b.box_w, 12000);
    EXPECT_EQ(b.box_h, 30);
    EXPECT_EQ(blocks[0].type, 0);
}

// In the first row left is 100 and right is 50, yet box_x is 50 and box_w is 50: the box takes the
// smaller x. In the second row the box runs from y 80 (top-right) to 130, so its height is 50.
TEST_F(Blocks, InnerBoxSurroundsTheQuad) {
    struct Row {
        float type, left, right, tly, bly, try_, bry;
        std::int16_t box_x, box_y, box_w, box_h;
    } rows[] = {
        {4, 100, 50, 10, 40, 30, 60, 50, 10, 50, 50},  // reversed x kept
        {4, 0, 10, 100, 120, 80, 130, 0, 80, 10, 50},  // sloped top
        // Each rounded to nearest, ties to even.
        {6, 0.5f, 3, 1.5f, 4, 2.5f, 4, 0, 2, 2, 2},
    };
    // For the third row, box_x rounds 0.5 to 0 and box_y rounds 1.5 to 2. box_w is 3 - 0.5 = 2.5,
    // rounded to 2, and box_h is 4 - 1.5 = 2.5, also rounded to 2.
    for (const Row& r : rows) {
        reset_game_state();
        add_block(r.type, r.left, r.right, r.tly, r.bly, r.try_, r.bry);
        const Block& b = blocks[1];
        EXPECT_EQ(b.top_left_x, r.left);
        EXPECT_EQ(b.top_right_x, r.right);
        EXPECT_EQ(b.box_x, r.box_x) << r.left;
        EXPECT_EQ(b.box_y, r.box_y) << r.left;
        EXPECT_EQ(b.box_w, r.box_w) << r.left;
        EXPECT_EQ(b.box_h, r.box_h) << r.left;
    }
    // Type 2.5 is stored as 2 (ties to even), in slot 2 because slot 1 is taken.
    add_block(2.5f, 0, 1, 0, 1, 0, 1);
    EXPECT_EQ(blocks[2].type, 2);
}

// Slot 2's type is zeroed while slot 3 stays in use, so the fourth block must take the gap. The
// stale carrier and step_dx must be cleared on reuse.
TEST_F(Blocks, TakesTheLowestFreeSlotAndClearsIt) {
    for (int i = 0; i < 3; ++i) add_block(4, 0, 10, 0, 10, 0, 10);
    blocks[2].type = 0;  // freed: keeps its corners and carrier
    blocks[2].carrier = 1;
    blocks[2].step_dx = 5;
    add_block(6, 1, 2, 3, 4, 3, 4);
    EXPECT_EQ(last_spawned, 2);
    EXPECT_EQ(blocks[2].type, BlockType::one_way);
    EXPECT_EQ(blocks[2].carrier, 0);
    EXPECT_EQ(blocks[2].step_dx, 0.0f);
    EXPECT_EQ(blocks[2].top_left_x, 1.0f);
}

// The pool runs from slot 1 to 100. When it is full, last_spawned becomes 0 and last_block keeps
// its last value. Slot 0 is never handed out.
TEST_F(Blocks, FullPoolCreatesNothing) {
    for (int i = 0; i < 100; ++i) add_block(4, i, i + 1.0f, 0, 10, 0, 10);
    ASSERT_EQ(last_spawned, 100);
    add_block(6, 500, 600, 0, 10, 0, 10);
    EXPECT_EQ(last_spawned, 0);
    EXPECT_EQ(last_block, 100.0f);
    EXPECT_EQ(blocks[0].type, 0);
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(blocks[i].type, BlockType::solid);
}

// Two moves in one step: corners and step deltas add up, the latest
// displacement is the second move alone.
TEST_F(Blocks, MovesAddUpOverAStep) {
    // Corners start at x 10/50, top-left y 100 and top-right y 90. Moves of (3, -1) and then (4,
    // 2.5) give x 10 + 7 = 17 and y 100 + 1.5 = 101.5. The step deltas are 7 and 1.5, while x -
    // prev_x is 4, the second move only.
    add_block(4, 10, 50, 100, 110, 90, 110);
    move_block(1, 3, -1);
    move_block(1, 4, 2.5f);
    const Block& b = blocks[1];
    EXPECT_EQ(b.top_left_x, 17.0f);
    EXPECT_EQ(b.bottom_left_x, 17.0f);
    EXPECT_EQ(b.top_right_x, 57.0f);
    EXPECT_EQ(b.bottom_right_x, 57.0f);
    EXPECT_EQ(b.top_left_y, 101.5f);
    EXPECT_EQ(b.top_right_y, 91.5f);
    EXPECT_EQ(b.bottom_right_y, 111.5f);
    EXPECT_EQ(b.step_dx, 7.0f);
    EXPECT_EQ(b.step_dy, 1.5f);
    EXPECT_EQ(b.x, 17.0f);
    EXPECT_EQ(b.y, 101.5f);
    EXPECT_EQ(b.x - b.prev_x, 4.0f);
    EXPECT_EQ(b.y - b.prev_y, 2.5f);
    EXPECT_EQ(b.box_x, 10);  // the inner box stays as created
    EXPECT_EQ(b.type, BlockType::solid);
}

// Index 101 is past the pool. It raises a single error #9 box, and the move then shows up on slot
// 0 rather than slot 1.
TEST_F(Blocks, MoveOutsideThePoolIsErrorNine) {
    add_block(4, 0, 10, 0, 10, 0, 10);
    move_block(101, 5, 0);
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #9");
    EXPECT_EQ(blocks[0].top_left_x, 5.0f);
    EXPECT_EQ(blocks[1].top_left_x, 0.0f);
    // An index of 1.4 rounds to slot 1.
    move_block(1.4f, 2, 0);  // rounded
    EXPECT_EQ(blocks[1].top_left_x, 2.0f);
}

}  // namespace
