// The per-step lists of used slots: rising order, a terminating 0, and the
// counts that differ by one between characters and the other pools.
#include "physics/active_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless.h"
#include "shell/shared_state.h"

namespace {

// Each case first resets the headless platform and the game state, so the pools start with no used
// slots and a case's own setup is all there is.
class ActiveLists : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
    }

    // Entries 1.. up to and including the first 0.
    static std::vector<float> entries(const ActiveList& list) {
        // Index 0 is left out. The copy keeps the first 0 and stops there, so anything past the
        // terminator is ignored here; the cases check such entries by index where it matters.
        std::vector<float> out;
        for (std::size_t k = 1; k < list.size(); ++k) {
            out.push_back(list[k]);
            if (list[k] == 0.0f) break;
        }
        return out;
    }
};

// Empty pools still get a 0 at index 1. The character count is the number of used slots, while the
// block, projectile and simple-object counts are one more, 1 here.
TEST_F(ActiveLists, EmptyPools) {
    build_active_lists();
    EXPECT_EQ(active_blocks[1], 0.0f);
    EXPECT_EQ(active_block_count, 1);
    EXPECT_EQ(active_characters[1], 0.0f);
    EXPECT_EQ(active_character_count, 0);
    EXPECT_EQ(active_projectile_count, 1);
    EXPECT_EQ(active_simple_object_count, 1);
}

// Slot 0 is never listed, even when used; removed slots leave no stale
// entries behind.
TEST_F(ActiveLists, UsedSlotsInRisingOrderWithHoles) {
    for (int slot : {57, 1, 3, 2}) {
        characters[slot].kind = 4;
        projectiles[slot].kind = 3;
    }
    characters[0].kind = 4;
    simple_objects[100].kind = 2;
    blocks[9].type = 3;
    build_active_lists();
    EXPECT_EQ(entries(active_characters), (std::vector<float>{1, 2, 3, 57, 0}));
    EXPECT_EQ(active_character_count, 4);
    EXPECT_EQ(entries(active_projectiles), (std::vector<float>{1, 2, 3, 57, 0}));
    // Four used projectiles give 5, where the same four character slots gave 4.
    EXPECT_EQ(active_projectile_count, 5);
    EXPECT_EQ(entries(active_simple_objects), (std::vector<float>{100, 0}));
    EXPECT_EQ(active_simple_object_count, 2);
    EXPECT_EQ(entries(active_blocks), (std::vector<float>{9, 0}));
    EXPECT_EQ(active_block_count, 2);
    EXPECT_EQ(active_characters[0], 0.0f);

    characters[2].kind = 0;
    characters[57].kind = 0;
    build_active_lists();
    EXPECT_EQ(entries(active_characters), (std::vector<float>{1, 3, 0}));
    // Index 4 held 57 after the first build; the rebuild must have cleared it.
    EXPECT_EQ(active_characters[4], 0.0f);
    EXPECT_EQ(active_character_count, 2);
}

// With slots 1 to 100 all used, the terminator sits at index 101. The counts come to 101 for
// blocks and 100 for characters.
TEST_F(ActiveLists, FullPoolStaysTerminated) {
    for (int i = 1; i <= 100; ++i) {
        blocks[i].type = 4;
        characters[i].kind = 4;
    }
    build_active_lists();
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(active_blocks[i], static_cast<float>(i));
    EXPECT_EQ(active_blocks[101], 0.0f);
    EXPECT_EQ(active_block_count, 101);
    EXPECT_EQ(active_characters[101], 0.0f);
    EXPECT_EQ(active_character_count, 100);
}

}  // namespace
