// The stand-in player animations that combat and the player's death lean
// on: the defeat keeps the player immune and comes back to idle without
// ever removing it, the game-over pose holds in a state that still gives
// menu commands, the hurt animations can be hit again and end in idle.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actors/frame_script.h"
#include "platform/rt_number.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

using StandInPlayerCombat = StartedGame;

constexpr std::int64_t set_player = 1;

FrameHeader header(std::int64_t anim, std::int64_t frame) {
    return anim_script(set_player, anim, frame).parsed.header;
}

std::int64_t state_of(std::int64_t anim, std::int64_t frame) { return rt_cint64(header(anim, frame).s); }

// Where the animation hands over after its drawn frames: the linked
// animation, 0 for a hold; every drawn frame passes `check`.
template <class Check>
std::int64_t follow(std::int64_t anim, Check check) {
    for (std::int64_t f = 1; f < frames_per_anim; ++f) {
        const std::string& text = anim_script(set_player, anim, f).text;
        if (text.empty()) return -1;
        const FrameHeader h = header(anim, f);
        if (f > 1 && h.a >= 1) return rt_cint64(h.a);
        check(f);
        if (h.t >= 5000) return 0;
    }
    return -1;
}

TEST_F(StandInPlayerCombat, TheDefeatIsImmuneAndComesBackToIdle) {
    EXPECT_EQ(state_of(10, 1), 9);
    const std::int64_t next = follow(10, [](std::int64_t f) {
        const std::int64_t s = state_of(10, f);
        EXPECT_TRUE(s == 0 || s == 9) << "frame " << f << " state " << s;
    });
    EXPECT_EQ(next, 1);
    EXPECT_EQ(state_of(1, 1), 1);  // idle makes the player ready again
}

TEST_F(StandInPlayerCombat, TheGameOverPoseHoldsOutOfStatesNineAndTen) {
    // The player arrives from its defeat in state 9: the first frame must
    // set a state of its own.
    EXPECT_GT(state_of(11, 1), 0);
    const std::int64_t next = follow(11, [](std::int64_t f) {
        const std::int64_t s = state_of(11, f);
        EXPECT_TRUE(s != 9 && s != 10) << "frame " << f << " state " << s;
    });
    EXPECT_EQ(next, 0);
}

TEST_F(StandInPlayerCombat, HurtFromEitherSideCanBeHitAndEndsInIdle) {
    for (std::int64_t anim : {7, 8}) {
        const std::int64_t next = follow(anim, [anim](std::int64_t f) {
            const ParsedFrameScript& script = anim_script(set_player, anim, f).parsed;
            EXPECT_LT(state_of(anim, f), 9) << anim << "/" << f;
            bool hurt_box = false;
            for (const FrameScriptCommand& c : script.commands) hurt_box = hurt_box || c.code == 2;
            EXPECT_TRUE(hurt_box) << anim << "/" << f;
        });
        EXPECT_EQ(next, 1) << anim;
    }
}

}  // namespace
