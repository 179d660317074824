// Frame events: sound cues and their conditions on the silent sound output
// (which keeps each sound's playing state by the backend clock), spawns
// with their facing and mirrored point, carried blocks.
#include "actors/frame_events.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "actors/data_error.h"
#include "actors/frame_interpreter.h"
#include "actors/spawn_character.h"
#include "actor_fixture.h"
#include "headless.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"
#include "sound_table.h"

namespace {

// The camera view 0..959 by 0..539 is what the in-view sound condition tests the actor's feet
// against.
class FrameEvents : public SilentSoundTest {
protected:
    void SetUp() override {
        SilentSoundTest::SetUp();
        camera.left = 0;
        camera.right = 959;
        camera.top = 0;
        camera.bottom = 539;
    }

    // Effect number `index` loaded as a sound of one second, not playing.
    static rt_sound load_effect(std::size_t index) {
        // The table is searched and written under sound_lock. From handle 1 up, the first slot not
        // open is reset into a one-second sound: 1000 mono frames at 1000 Hz. Its handle is stored
        // as a float in sounds[index]. The result is 0 when every slot is open.
        std::lock_guard hold(sound_lock);
        for (rt_sound h = 1; h < sound_slots; ++h) {
            SoundSlot& slot = sound_table[static_cast<std::size_t>(h)];
            if (slot.open) continue;
            slot = SoundSlot{};
            slot.open = true;
            slot.channels = 1;
            slot.rate = 1000;
            slot.frames = 1000;
            sounds[index] = static_cast<float>(h);
            return h;
        }
        return 0;
    }

    // Started by the events just run (the clock moves on between runs).
    static bool started_now(std::size_t index) {
        // started_ms must equal the headless clock now, so a sound still playing from before a
        // clock advance does not count as started by these events.
        const SoundSlot& slot = sound_table[static_cast<std::size_t>(rt_cint32(sounds[index]))];
        return slot.playing && slot.started_ms == headless_clock_ms();
    }

    static void start_earlier(std::size_t index) {
        // Plays the sound, then moves the clock 100 ms, well within its one second. It stays
        // playing but fails started_now.
        rt_sound_play(rt_cint32(sounds[index]));
        headless_advance_ms(100);
    }

    // Actors made here sit in slot 40. The carry pass later writes that number as the block's
    // carrier.
    static Actor actor_at(double x, double y, std::int16_t facing, std::int16_t kind = ActorKind::grunt) {
        return make_actor(kind, 40, x, y, facing);
    }

    // Wraps the commands in "fc ... fn" and runs only the events pass. carry_pass runs the same
    // text in the carried-block pass.
    static void events(Actor& a, const std::string& commands) {
        run_frame_script(a, parse_frame_script("fc " + commands + " fn"), FramePass::events);
    }
    static void carry_pass(Actor& a, const std::string& commands) {
        run_frame_script(a, parse_frame_script("fc " + commands + " fn"), FramePass::carried_block);
    }
};

struct CueCase {
    const char* name;
    const char* cue;
    double x;             // the actor's feet x; the view spans 0..959
    double clock_offset;  // game_clock - anim_start
    bool playing_before;
    bool plays;
};

// All cases use sound 12. ya chooses the condition, as the case names show: 0 always, 1 only when
// silent, -1 near the animation start, 2 only in view, and 7 never. The window case passes at an
// offset of 0.064 but not at 0.08.
const CueCase cue_cases[] = {
    {"AlwaysRestarts", "c4 xa12 ya0", 500, 5, true, true},
    {"IfNotPlayingSilent", "c4 xa12 ya1", 500, 5, false, true},
    {"IfNotPlayingBusy", "c4 xa12 ya1", 500, 5, true, false},
    {"AtAnimStartWithinWindow", "c4 xa12 ya-1", 500, 0.064, false, true},
    // Above 0.064 as a double, 0.064 in single precision.
    {"AtAnimStartComparedInSingle", "c4 xa12 ya-1", 500, 0.064000001, false, true},
    {"AtAnimStartTooLate", "c4 xa12 ya-1", 500, 0.08, false, false},
    {"InView", "c4 xa12 ya2", 500, 5, false, true},
    {"OutOfView", "c4 xa12 ya2", 1000, 5, false, false},
    {"UnknownCondition", "c4 xa12 ya7", 500, 5, false, false},
};

class SoundCue : public FrameEvents, public testing::WithParamInterface<CueCase> {};

TEST_P(SoundCue, Plays) {
    const CueCase& c = GetParam();
    load_effect(12);
    if (c.playing_before) start_earlier(12);
    // Facing left shows that sound index 12 is used as written.
    Actor a = actor_at(c.x, 400, Facing::left);  // sound indices are never mirrored
    a.anim_start = 100;
    game_clock = 100 + c.clock_offset;
    events(a, c.cue);
    EXPECT_EQ(started_now(12), c.plays);
}

INSTANTIATE_TEST_SUITE_P(Conditions, SoundCue, testing::ValuesIn(cue_cases),
                         [](const testing::TestParamInfo<CueCase>& i) { return std::string(i.param.name); });

TEST_F(FrameEvents, RandomGroupPlaysOneMemberWhenTheGroupIsSilent) {
    // Effects 38 to 43 are loaded, but only 39 to 42 may answer "xa4 ya3". The neighbours 38 and
    // 43 are checked so the group's edges are pinned down.
    for (std::size_t k = 38; k <= 43; ++k) load_effect(k);
    rt_randomize(7);
    Actor a = actor_at(500, 400, Facing::right);
    for (int run = 0; run < 20; ++run) {
        // 2000 ms exceeds the one-second sounds, so every earlier pick has ended before each run.
        headless_advance_ms(2000);  // every sound over
        events(a, "c4 xa4 ya3");
        int started = 0;
        for (std::size_t k = 39; k <= 42; ++k) started += started_now(k) ? 1 : 0;
        EXPECT_EQ(started, 1);
        EXPECT_FALSE(started_now(38));
        EXPECT_FALSE(started_now(43));
    }
    headless_advance_ms(2000);
    // With member 41 playing the group is not silent, so no member starts.
    start_earlier(41);
    events(a, "c4 xa4 ya3");
    for (std::size_t k = 39; k <= 42; ++k) EXPECT_FALSE(started_now(k)) << k;
}

TEST_F(FrameEvents, RandomCueOutsideTheGroupsTestsThreeToYb) {
    for (std::size_t k = 3; k <= 5; ++k) load_effect(k);
    load_effect(12);
    Actor a = actor_at(500, 400, Facing::right);
    // No sound in 3..5 is playing, so sound 12 starts. Once sound 4 plays, the same cue stays
    // silent; "yb2" makes the range 3..2, which is empty.
    events(a, "c4 xa12 ya3 xb0 yb5");
    EXPECT_TRUE(started_now(12));

    headless_advance_ms(2000);
    start_earlier(4);
    events(a, "c4 xa12 ya3 xb0 yb5");
    EXPECT_FALSE(started_now(12));
    events(a, "c4 xa12 ya3 xb0 yb2");
    EXPECT_TRUE(started_now(12)) << "an empty range is silent";
    headless_advance_ms(100);
    // yb2000 runs past the table, yet no error box appears. The range still reaches sound 4, which
    // is playing.
    events(a, "c4 xa12 ya3 xb0 yb2000");
    EXPECT_FALSE(started_now(12)) << "sound 4 still plays; the range stops at the table's end";
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(FrameEvents, SoundIndexOutsideTheTableIsErrorNineOnce) {
    Actor a = actor_at(500, 400, Facing::right);
    // Index 150 is outside the table. Two runs give one box, so the error is reported once per
    // place.
    events(a, "c4 xa150 ya1");
    events(a, "c4 xa150 ya1");
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #9");
}

TEST_F(FrameEvents, SpawnPointAndFacing) {
    struct Case {
        std::int16_t facing;
        const char* z4;
        float x;
        std::int16_t new_facing;
    };
    // Facing right gives x 1050 and facing left 950, a mirrored offset of 50; y is 370 either way.
    // Per these rows, z4 0 and 9 keep the facing, 3 flips it, 1 gives right and 2 gives left.
    const Case cases[] = {
        {Facing::right, "0", 1050, Facing::right}, {Facing::left, "0", 950, Facing::left},
        {Facing::right, "3", 1050, Facing::left},  {Facing::left, "3", 950, Facing::right},
        {Facing::left, "1", 950, Facing::right},   {Facing::right, "2", 1050, Facing::left},
        {Facing::right, "9", 1050, Facing::right},
    };
    for (const Case& c : cases) {
        reset_game_state();
        Actor a = actor_at(1000, 400, c.facing);
        events(a, std::string("c80 xa40 ya0 xb60 yb-30 z1 4 z2 1 z3 0 z4 ") + c.z4);
        const Actor& spawned = characters[2];
        EXPECT_EQ(spawned.kind, ActorKind::grunt);
        EXPECT_EQ(spawned.x, c.x) << "z4 " << c.z4;
        EXPECT_EQ(spawned.y, 370);
        EXPECT_EQ(spawned.facing, c.new_facing) << "z4 " << c.z4 << " facing " << c.facing;
    }
}

// The point is worked out from the double position and rounded once: past
// 2^24 rounding the position first would land one float step away.
TEST_F(FrameEvents, SpawnPointIsRoundedOnce) {
    // Floats past 2^24 are 2 apart. With the point 1 to the right, 16777217.6 rounds to 16777218.
    // Rounding the position first gives 16777216; adding 1 gives 16777217, a tie that rounds to
    // even, 16777216.
    Actor a = actor_at(16777216.6, 400, Facing::right);
    events(a, "c80 xa0 ya0 xb1 yb0 z1 4 z2 1 z3 0 z4 0");
    EXPECT_EQ(characters[2].x, 16777218.0);
}

TEST_F(FrameEvents, OnlyArmsShootIntoTheProjectilePool) {
    Actor arm = actor_at(1000, 400, Facing::left, ActorKind::arm);
    // For an arm the spawn becomes a shot in projectile slot 1, with z2 as its animation (9) and
    // z3 as its motion (-4). The x of 950 is the same mirrored 50 as a left-facing grunt.
    events(arm, "c80 xa40 ya0 xb60 yb-30 z1 3 z2 9 z3 -4 z4 0");
    EXPECT_EQ(projectiles[1].kind, ActorKind::shot);
    EXPECT_EQ(projectiles[1].x, 950);
    EXPECT_EQ(projectiles[1].anim, 9);
    EXPECT_EQ(projectiles[1].motion, -4);
    EXPECT_EQ(projectiles[1].facing, Facing::left);
    EXPECT_EQ(characters[2].kind, 0);

    Actor grunt = actor_at(1000, 400, Facing::left);
    // The same command from a grunt puts the shot in character slot 2 and leaves the projectile
    // pool empty.
    events(grunt, "c80 xa40 ya0 xb60 yb-30 z1 3 z2 9 z3 -4 z4 0");
    EXPECT_EQ(characters[2].kind, ActorKind::shot);
    EXPECT_EQ(projectiles[2].kind, 0);
}

// Each new prop's first frame spawns the next one, one pixel higher. The
// first spawn comes from outside any frame; the frames then nest four
// spawns (props 3 to 6), and the fifth is refused with one report naming
// the frame that asked: set 7, animation 7, frame 1.
TEST_F(FrameEvents, SpawnChainThroughFirstFramesStopsFourDeep) {
    // The error record is cleared and stderr captured so the test can count reports and read the
    // one message.
    forget_frame_data_errors();
    set_anim_script(ActorKind::prop, 7, 1, "fc c80 xa0 ya0 xb0 yb-1 z1 7 z2 7 z3 0 z4 0 fn");
    testing::internal::CaptureStderr();
    spawn_character(ActorKind::prop, 1000, 400, Facing::right, 7, 0);
    const std::string report = testing::internal::GetCapturedStderr();
    for (std::size_t k = 2; k <= 6; ++k) {
        ASSERT_EQ(characters[k].kind, ActorKind::prop) << k;
        EXPECT_EQ(characters[k].y, 400.0 - static_cast<double>(k - 2)) << k;
    }
    EXPECT_EQ(characters[7].kind, 0);
    EXPECT_EQ(last_spawned, 2);
    EXPECT_EQ(frame_data_error_count(), 1u);
    EXPECT_NE(report.find("data/vizedo1.ani, sprite set 7, animation 7, frame 1: spawns nest more than 4 deep"),
              std::string::npos)
        << report;
}

// A player whose first frame spawns a player reuses slot 1 each time: the
// nesting stops at the limit instead of overflowing the stack, and every
// later start of that animation is refused again without a second report.
TEST_F(FrameEvents, SelfSpawningPlayerIsRefusedAndReportedOnce) {
    forget_frame_data_errors();
    // The frame's c80 spawns a player, which reuses slot 1, so slot 2 stays empty. The second
    // spawn_character call checks that no second report appears.
    set_anim_script(ActorKind::player, 1, 1, "fd s1 t0.1 a0 fn fc c80 z1 1 z2 1 fn fg fn");
    testing::internal::CaptureStderr();
    spawn_character(ActorKind::player, 500, 400, Facing::right, 1, 0);
    spawn_character(ActorKind::player, 500, 400, Facing::right, 1, 0);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(characters[1].kind, ActorKind::player);
    EXPECT_EQ(characters[2].kind, 0);
    EXPECT_EQ(frame_data_error_count(), 1u);
    // The first and last match of the frame's name are at the same place, so the report names it
    // once.
    EXPECT_EQ(report.find("sprite set 1, animation 1, frame 1"), report.rfind("sprite set 1, animation 1, frame 1"));
    EXPECT_NE(report.find("sprite set 1, animation 1, frame 1"), std::string::npos) << report;
}

TEST_F(FrameEvents, CarriedBlockCreatedThenFollowed) {
    // Facing right at (1000, 400), xa/xb give x 950..1050. The events pass leaves y at 384..404.
    // The carry pass moves it to 380 and sets carrier 40, the actor's slot. last_spawned, zeroed
    // just before, reads 1 after the carry pass.
    const std::string carry = "c81 xa-50 ya-20 xb50 yb0 z1 1 z2 0 z5 0 z6 1";
    Actor a = actor_at(1000, 400, Facing::right);
    events(a, carry);
    ASSERT_EQ(a.carried_block, 1);
    const Block& b = blocks[1];
    EXPECT_EQ(b.type, BlockType::one_way);
    EXPECT_EQ(b.top_left_x, 950);
    EXPECT_EQ(b.top_left_y, 384);
    EXPECT_EQ(b.bottom_right_x, 1050);
    EXPECT_EQ(b.bottom_right_y, 404);
    EXPECT_EQ(b.top_only, 1);
    EXPECT_EQ(b.carrier, 0);

    last_spawned = 0;
    carry_pass(a, carry);
    EXPECT_EQ(b.top_left_x, 950);
    EXPECT_EQ(b.top_left_y, 380);
    EXPECT_EQ(b.carrier, 40);
    EXPECT_EQ(last_spawned, 1);

    // With the actor 10 px right and the block already carried, a new frame start makes no new
    // block, shifts it to 960 and sets carrier to 1.
    a.x = 1010;
    events(a, carry);  // a later frame start only moves it
    EXPECT_EQ(blocks[2].type, BlockType::free);
    EXPECT_EQ(b.top_left_x, 960);
    EXPECT_EQ(b.carrier, 1);
}

TEST_F(FrameEvents, CreateOnceBlocksComeOnlyAtTheFirstCarryFrame) {
    // Two create-once commands (z2 1) give blocks 1 and 2, with the carried block ending as 2 and
    // carry_counter counting 2. The block just made is moved 4 px up, from 344 to 340, while block
    // 1, already replaced, stays at 380.
    const std::string two = "c81 xa-50 ya-20 xb50 yb0 z1 0 z2 1 z5 0 z6 0 c81 xa-50 ya-60 xb50 yb-40 z1 0 z2 1 z5 0 z6 0";
    Actor a = actor_at(1000, 400, Facing::right);
    events(a, two);
    EXPECT_EQ(blocks[1].type, BlockType::solid);
    EXPECT_EQ(blocks[2].type, BlockType::solid);
    EXPECT_EQ(a.carried_block, 2);
    EXPECT_EQ(a.carry_counter, 2);
    // The block just made is moved at once, 4 pixels up, to its place.
    EXPECT_EQ(blocks[2].top_left_y, 340);
    EXPECT_EQ(blocks[2].step_dy, -4);
    EXPECT_EQ(blocks[1].top_left_y, 380) << "replaced: left where it was moved";

    // A second frame start counts on to 4 but makes no third block.
    events(a, two);
    EXPECT_EQ(blocks[3].type, BlockType::free);
    EXPECT_EQ(a.carry_counter, 4);
    EXPECT_EQ(blocks[2].top_left_y, 340);
}

TEST_F(FrameEvents, ReleaseMarkIsForPass81Only) {
    Actor a = actor_at(1000, 400, Facing::right);
    events(a, "c81 xa-50 ya-20 xb50 yb0 z1 0 z2 0 z5 0 z6 0");
    ASSERT_EQ(a.carried_block, 1);
    // A z5 1 mark in the events pass neither frees the block nor clears the actor's link; the
    // carry pass does both.
    events(a, "c81 xa-50 ya-20 xb50 yb0 z1 0 z2 0 z5 1 z6 0");
    EXPECT_EQ(blocks[1].type, BlockType::solid);
    EXPECT_EQ(a.carried_block, 1);
    carry_pass(a, "c81 xa-50 ya-20 xb50 yb0 z1 0 z2 0 z5 1 z6 0");
    EXPECT_EQ(blocks[1].type, BlockType::free);
    EXPECT_EQ(a.carried_block, 0);
}

TEST_F(FrameEvents, LeftFacingCarrierMirrorsItsBlock) {
    Actor a = actor_at(1000, 400, Facing::left);
    // Left facing mirrors the offsets: xb 80 becomes 1000 - 80 = 920 on the left, and xa -50
    // becomes 1050 on the right.
    events(a, "c81 xa-50 ya-20 xb80 yb0 z1 0 z2 0 z5 0 z6 0");
    EXPECT_EQ(blocks[1].top_left_x, 920);
    EXPECT_EQ(blocks[1].top_right_x, 1050);
}

TEST_F(FrameEvents, FullBlockPoolLeavesTheActorWithoutABlock) {
    // All 100 slots are filled, so creation fails quietly. Slot 1 keeps its corners and slot 0
    // stays free.
    for (int k = 1; k <= 100; ++k) add_block(4, 0, 10, 0, 10, 0, 10);
    Actor a = actor_at(1000, 400, Facing::right);
    events(a, "c81 xa-50 ya-20 xb50 yb0 z1 1 z2 0 z5 0 z6 0");
    EXPECT_EQ(a.carried_block, 0);
    EXPECT_EQ(blocks[0].type, BlockType::free);
    EXPECT_EQ(blocks[1].top_left_x, 0);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(FrameEvents, NeverCreateModeOnlyFollowsSlotZero) {
    Actor a = actor_at(1000, 400, Facing::right);
    last_spawned = 9;
    // z2 2 never creates. With nothing carried the actor follows slot 0, so carried_block stays 0,
    // last_spawned ends 0, and slot 1 remains free.
    events(a, "c81 xa-50 ya-20 xb50 yb0 z1 0 z2 2 z5 0 z6 0");
    EXPECT_EQ(a.carried_block, 0);
    EXPECT_EQ(last_spawned, 0);
    EXPECT_EQ(blocks[1].type, BlockType::free);
}

}  // namespace
