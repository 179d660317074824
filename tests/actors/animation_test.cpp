// Animation control: frame starts, frame advance on the game clock, links,
// the age of looping animations, the speed factor, and lookups past the
// table.
#include "actors/animation.h"

#include <gtest/gtest.h>

#include <string>

#include "actor_fixture.h"
#include "physics/active_lists.h"

namespace {

constexpr std::int16_t kind = ActorKind::grunt;

class Animation : public testing::Test {
protected:
    void SetUp() override {
        reset_world();
        game_clock = 10.0;
    }

    static void script(std::int16_t anim, std::int16_t frame, const std::string& text) {
        set_anim_script(kind, anim, frame, text);
    }

    static Actor& new_actor(std::int16_t slot = 4) {
        return characters[slot] = make_actor(kind, slot, 0, 0, Facing::right);
    }

    // Advances one logic step of 0.016 s; true when the frame changed.
    static bool step(Actor& a) {
        game_clock += 0.016;
        std::int16_t before = a.frame;
        advance_actor_anim(a);
        return a.frame != before;
    }

    // The step (1-based) in which the actor first leaves its frame, 0 when
    // it stays for `limit` steps.
    static int steps_to_advance(Actor& a, int limit = 50) {
        for (int i = 1; i <= limit; ++i) {
            if (step(a)) return i;
        }
        return 0;
    }
};

TEST_F(Animation, StartingAnAnimationRunsItsFirstFrame) {
    script(5, 1, "fd s2 t0.05 a7 fn fc c1 xa120 ya0 fn");
    Actor& a = new_actor();
    set_actor_anim(a, 5);
    EXPECT_EQ(a.anim, 5);
    EXPECT_EQ(a.frame, 1);
    EXPECT_EQ(a.frame_start, 10.0);
    EXPECT_EQ(a.anim_start, 10.0);
    EXPECT_EQ(a.state, 2);
    EXPECT_EQ(a.frame_duration, 0.05);
    EXPECT_EQ(a.vx, 120.0);
    // The link of frame 1 is stored, not followed.
    EXPECT_EQ(a.next_anim, 7);
}

// Only a different number resets the age; 2.5 plays animation 2 but is a
// different number from 2.
TEST_F(Animation, SameNumberKeepsTheAge) {
    Actor& a = new_actor();
    set_actor_anim(a, 2);
    a.anim_steps = 9;
    a.frame = 4;
    game_clock = 11.0;
    set_actor_anim(a, 2);
    EXPECT_EQ(a.frame, 1);
    EXPECT_EQ(a.frame_start, 11.0);
    EXPECT_EQ(a.anim_start, 10.0);
    EXPECT_EQ(a.anim_steps, 9);

    game_clock = 12.0;
    set_actor_anim(a, 2.5f);
    EXPECT_EQ(a.anim, 2);
    EXPECT_EQ(a.anim_start, 12.0);
    EXPECT_EQ(a.anim_steps, 0);
    set_actor_anim(a, 3.5f);
    EXPECT_EQ(a.anim, 4);
}

// 0.05 s from 10.000: 0.048 is short of it, so the 4th step ends the
// frame; the new frame starts at that step's clock, the overshoot lost.
TEST_F(Animation, FrameEndsOnTheFirstStepPastItsDuration) {
    script(5, 1, "fd t0.05 fn");
    script(5, 2, "fd t0.03 fn");
    Actor& a = new_actor();
    set_actor_anim(a, 5);
    EXPECT_EQ(steps_to_advance(a), 4);
    EXPECT_EQ(a.frame, 2);
    EXPECT_EQ(a.frame_start, game_clock);
    EXPECT_EQ(a.frame_duration, 0.03);
    EXPECT_EQ(a.anim_steps, 4);
    EXPECT_EQ(steps_to_advance(a), 2);
    EXPECT_EQ(a.anim_steps, 6);
}

struct SpeedCase {
    const char* name;
    float scene_id;
    std::uint8_t scene_step;
    double factor;
    int steps;  // to leave a 0.05 s frame; 0 = never
};

const SpeedCase speed_cases[] = {
    {"room_factor_2", 10000.0f, 0, 2.0, 2},
    {"room_factor_half", 10000.0f, 3, 0.5, 7},
    {"room_factor_0_stops", 10000.0f, 0, 0.0, 0},
    {"gallery_step_2", 100.0f, 2, 2.0, 2},
    {"gallery_other_step", 100.0f, 1, 2.0, 4},
    {"stage_ignores_factor", 1.0f, 2, 2.0, 4},
};

class AnimationSpeed : public Animation, public testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimationSpeed, DividesTheFrameDuration) {
    const SpeedCase& c = GetParam();
    scene_state.scene_id = c.scene_id;
    scene_state.step = c.scene_step;
    game_record.anim_speed_factor = c.factor;
    script(5, 1, "fd t0.05 fn");
    Actor& a = new_actor();
    set_actor_anim(a, 5);
    EXPECT_EQ(steps_to_advance(a), c.steps);
}

INSTANTIATE_TEST_SUITE_P(Animation, AnimationSpeed, testing::ValuesIn(speed_cases),
                         [](const testing::TestParamInfo<SpeedCase>& info) {
                             return std::string(info.param.name);
                         });

// Entering frame 3 with "a7": its impulse and state take effect, then
// animation 7 starts at frame 1 in the same step.
TEST_F(Animation, LinkFrameStartsTheNextAnimationAtOnce) {
    script(5, 1, "fd t0.01 fn");
    script(5, 2, "fd t0.01 fn");
    script(5, 3, "fd s3 t5 a7 fn fc c1 xa250 ya0 fn");
    script(7, 1, "fd t0.2 fn");
    script(7, 2, "fd t0.2 fn");
    Actor& a = new_actor();
    set_actor_anim(a, 5);
    ASSERT_TRUE(step(a));
    ASSERT_TRUE(step(a));
    EXPECT_EQ(a.anim, 7);
    EXPECT_EQ(a.frame, 1);
    EXPECT_EQ(a.vx, 250.0);
    EXPECT_EQ(a.state, 3);
    EXPECT_EQ(a.frame_duration, 0.2);  // the link's "t" has no effect
    EXPECT_EQ(a.anim_start, game_clock);
    EXPECT_EQ(a.anim_steps, 0);
}

// A link back to the playing animation restarts it without resetting its
// age.
TEST_F(Animation, LoopKeepsTheAnimationAge) {
    script(5, 1, "fd t0.01 fn");
    script(5, 2, "fd t0.01 fn");
    script(5, 3, "fd a5 fn");
    Actor& a = new_actor();
    set_actor_anim(a, 5);
    for (int i = 1; i <= 6; ++i) {
        ASSERT_TRUE(step(a));
        EXPECT_EQ(a.frame, i % 2 == 1 ? 2 : 1) << i;
    }
    EXPECT_EQ(a.anim_start, 10.0);
    EXPECT_EQ(a.anim_steps, 6);
}

TEST_F(Animation, FirstFrameLinkIsNotFollowed) {
    script(5, 1, "fd t0.05 a7 fn");
    script(5, 2, "fd t1 fn");
    script(7, 1, "fd t1 fn");
    Actor& a = new_actor();
    set_actor_anim(a, 5);
    EXPECT_EQ(steps_to_advance(a), 4);
    EXPECT_EQ(a.anim, 5);
    EXPECT_EQ(a.frame, 2);
    EXPECT_EQ(a.next_anim, 0);
}

// Without a final link the frame number runs on through empty frames, one
// a step; past frame 100 the lookups are error 9 (a box per place, once)
// and read an empty script, and the count goes on.
TEST_F(Animation, RunsOnThroughEmptyFramesPastTheTable) {
    script(5, 1, "fd t0.01 fn");
    Actor& a = new_actor();
    set_actor_anim(a, 5);
    for (int i = 0; i < 99; ++i) ASSERT_TRUE(step(a));
    EXPECT_EQ(a.frame, 100);
    EXPECT_TRUE(headless_error_boxes().empty());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(step(a));
    EXPECT_EQ(a.frame, 105);
    EXPECT_EQ(a.kind, kind);
    EXPECT_EQ(a.frame_duration, 0.0);
    ASSERT_FALSE(headless_error_boxes().empty());
    EXPECT_LE(headless_error_boxes().size(), 2u);
    for (const HeadlessErrorBox& box : headless_error_boxes()) {
        EXPECT_EQ(box.title, "Unhandled Error #9");
        EXPECT_NE(box.text.find("Subscript out of range"), std::string::npos);
    }
}

// State 10 on a frame start clears the actor; the step goes on without
// following any link. The event pass then looks the script up from the
// cleared record (set 0, animation 0, frame 0, empty), so the frame's own
// spawn and carried block never happen: read from the despawning frame,
// they would put a grunt in slot 2 and a block in slot 1 around (0, 0).
TEST_F(Animation, DespawnFrameFreesTheSlotAndFiresNoEvents) {
    script(5, 1, "fd t0.01 fn");
    script(5, 2,
           "fd s10 a5 fn fc c80 xa0 ya0 xb0 yb0 z1 4 z2 5 z3 0 z4 0 "
           "c81 xa-50 ya-20 xb50 yb0 z1 0 z2 0 z5 0 z6 0 fn");
    Actor& a = new_actor();
    set_actor_anim(a, 5);
    ASSERT_TRUE(step(a));
    EXPECT_EQ(a.kind, 0);
    EXPECT_EQ(a.anim, 0);
    EXPECT_EQ(a.frame, 0);
    for (std::size_t k = 1; k < characters.size(); ++k) EXPECT_EQ(characters[k].kind, 0) << "slot " << k;
    EXPECT_EQ(blocks[1].type, BlockType::free);
    EXPECT_TRUE(headless_error_boxes().empty());
}

// Listed characters, then listed projectiles; actors ended after the lists
// were built, and simple objects, are not advanced.
TEST_F(Animation, AnimateActorsWalksTheListedActors) {
    script(5, 1, "fd t0.01 fn");
    set_anim_script(ActorKind::shot, 5, 1, "fd t0.01 fn");
    Actor& removed = new_actor(6);
    set_actor_anim(removed, 5);
    Actor& shot = projectiles[3];
    shot.kind = ActorKind::shot;
    shot.slot = 3;
    set_actor_anim(shot, 5);
    simple_objects[2] = shot;
    build_active_lists();
    removed.kind = 0;

    game_clock += 0.016;
    animate_actors();
    EXPECT_EQ(removed.anim_steps, 0);
    EXPECT_EQ(removed.frame, 1);
    EXPECT_EQ(shot.anim_steps, 1);
    EXPECT_EQ(shot.frame, 2);
    EXPECT_EQ(simple_objects[2].anim_steps, 0);

    Actor& walker = new_actor(9);
    set_actor_anim(walker, 5);
    game_clock += 0.016;
    animate_actors();  // joins at the next rebuild
    EXPECT_EQ(walker.anim_steps, 0);
    build_active_lists();
    animate_actors();
    EXPECT_EQ(walker.anim_steps, 1);
}

}  // namespace
