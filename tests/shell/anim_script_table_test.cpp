// The animation table: each frame's text and its parsed form kept in step
// by the one setter, an animation made only when one of its frames is set,
// and error 9 past the table.
#include <gtest/gtest.h>

#include <cstdint>

#include "headless.h"
#include "shell/shared_state.h"

namespace {

class AnimTable : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
    }
    void TearDown() override { reset_game_state(); }
};

// A frame set again reads the new text only, whether longer or shorter; the
// frame stays where it is, so the reference taken first follows.
TEST_F(AnimTable, SettingAFrameAgainReplacesItsParsedForm) {
    set_anim_script(4, 7, 2, "fd s1 t0.25 a0 fn fc c1 xa10 fn");
    const AnimFrame& frame = anim_script(4, 7, 2);
    EXPECT_EQ(frame.text, "fd s1 t0.25 a0 fn fc c1 xa10 fn");
    EXPECT_EQ(frame.parsed.header.t, 0.25);
    ASSERT_EQ(frame.parsed.commands.size(), 1u);
    EXPECT_EQ(frame.parsed.commands[0].xa, 10);

    set_anim_script(4, 7, 2, "fd t0.5 fn fc c1 xa300 c2 xa-20 fn");
    EXPECT_EQ(frame.parsed.header.t, 0.5);
    ASSERT_EQ(frame.parsed.commands.size(), 2u);
    EXPECT_EQ(frame.parsed.commands[0].xa, 300);
    EXPECT_EQ(frame.parsed.commands[1].xa, -20);

    // The command block lost its closing "fn": no commands.
    set_anim_script(4, 7, 2, "fd t0.5 fn fc c1 xa300");
    EXPECT_TRUE(frame.parsed.commands.empty());

    set_anim_script(4, 7, 2, "");
    EXPECT_TRUE(frame.text.empty());
    EXPECT_EQ(frame.parsed, ParsedFrameScript{});
}

TEST_F(AnimTable, HoldsOnlyTheFramesSet) {
    const std::size_t anim_4_8 = 4 * anim_per_set + 8;
    EXPECT_TRUE(anim_script(4, 8, 1).text.empty());
    EXPECT_EQ(anim_script(4, 8, 1).parsed, ParsedFrameScript{});
    EXPECT_TRUE(anim_scripts.by_anim[anim_4_8].empty());

    set_anim_script(4, 8, 1, "fd t1 fn");
    EXPECT_FALSE(anim_scripts.by_anim[anim_4_8].empty());
    EXPECT_EQ(anim_script(4, 8, 1).parsed.header.t, 1.0);
    // Past the frames set, and before them, the empty script.
    EXPECT_TRUE(anim_script(4, 8, 2).text.empty());
    EXPECT_EQ(anim_script(4, 8, 100).parsed, ParsedFrameScript{});
    EXPECT_TRUE(anim_script(4, 8, 0).text.empty());

    // A later frame set keeps the earlier ones.
    set_anim_script(4, 8, 100, "fd t2 fn");
    EXPECT_EQ(anim_script(4, 8, 1).parsed.header.t, 1.0);
    EXPECT_EQ(anim_script(4, 8, 100).parsed.header.t, 2.0);
}

TEST_F(AnimTable, PastTheTableIsError9AndStoresNothing) {
    struct Cell {
        std::int64_t set, anim, frame;
    } outside[] = {{31, 0, 1}, {-1, 0, 1}, {0, 101, 1}, {0, -1, 1}, {0, 0, 101}, {0, 0, -1}};
    for (const Cell& c : outside) {
        set_anim_script(c.set, c.anim, c.frame, "fd t1 fn");
        EXPECT_TRUE(anim_script(c.set, c.anim, c.frame).text.empty()) << c.set << "/" << c.anim << "/" << c.frame;
        EXPECT_EQ(anim_script(c.set, c.anim, c.frame).parsed.header.t, 0.0);
    }
    for (std::size_t k = 0; k < anim_script_count; ++k) ASSERT_TRUE(anim_script_at(k).empty()) << k;
    ASSERT_FALSE(headless_error_boxes().empty());
    for (const HeadlessErrorBox& box : headless_error_boxes()) EXPECT_EQ(box.title, "Unhandled Error #9");
}

}  // namespace
