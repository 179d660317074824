// The stand-in animations of the scenes after the stage as the game reads
// them: every animation the stage clear, game over and gallery start
// exists; the clear banner ends by itself while the final banner stays; the
// panel's special picture moves on to special 2, which ends the result.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actors/actor.h"
#include "actors/frame_script.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

using ProgressData = StartedGame;

const FrameHeader& header(std::int64_t set, std::int64_t anim, std::int64_t frame) {
    return anim_script(set, anim, frame).parsed.header;
}

// How the animation ends, by its first frame that is not drawn: the
// animation it links to, -1 for a frame that removes the actor, 0 for a
// last frame that holds.
int ending(std::int64_t set, std::int64_t anim) {
    for (std::int64_t f = 1; f < 100; ++f) {
        if (anim_script(set, anim, f).text.empty()) return 0;
        const FrameHeader& h = header(set, anim, f);
        if (h.s == 10.0) return -1;
        if (f > 1 && h.a >= 1) return static_cast<int>(h.a);
    }
    return 0;
}

TEST_F(ProgressData, EveryAnimationTheScenesStartExists) {
    const struct {
        std::int64_t set;
        std::vector<std::int64_t> anims;
    } wanted[] = {
        // cells, the opened first cell, cursors, the picture after 8 points
        {ActorKind::prop, {13, 16, 17, 18, 19, 22, 25, 28, 29, 30}},
        // stage-clear panel, viewer pictures of cell 1, game-over panel
        {ActorKind::scene_panel, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 84}},
        {ActorKind::panel_overlay, {1, 2}},
        {ActorKind::banner, {6, 8}},
    };
    for (const auto& w : wanted) {
        for (std::int64_t anim : w.anims) {
            EXPECT_FALSE(anim_script(w.set, anim, 1).text.empty()) << w.set << "/" << anim;
        }
    }
}

// The stage clear waits for its banner to be gone, and for the panel's
// special 2 after special 1; the final banner and the pictures stay.
TEST_F(ProgressData, ScenesGoOnWhereTheirAnimationsHandOver) {
    EXPECT_EQ(ending(ActorKind::banner, 8), -1);
    EXPECT_EQ(ending(ActorKind::banner, 6), 6);
    EXPECT_EQ(ending(ActorKind::scene_panel, 6), 8);
    for (std::int64_t picture : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15}) {
        EXPECT_EQ(ending(ActorKind::scene_panel, picture), picture) << picture;
    }
    // The game-over board holds its last frame, the one with the prompt.
    EXPECT_EQ(ending(ActorKind::scene_panel, 84), 0);
}

}  // namespace
