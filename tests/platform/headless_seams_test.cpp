// The headless backend's seams for game tests: scripted random draws and
// the record of sound calls, with made-up sounds that need no file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor_helpers.h"
#include "headless.h"
#include "rt_number.h"
#include "rt_sound.h"
#include "temp_folder.h"

namespace {

using Log = std::vector<std::string>;

class HeadlessSeams : public testing::Test {
protected:
    void SetUp() override {
        // The argument is the starting value of the virtual clock in milliseconds, as its pairing
        // with headless_set_clock_ms below shows. Sound is reset in both SetUp and TearDown so
        // that made-up files and playing state never carry into another test.
        headless_reset(36'000'000);
        rt_sound_reset(true);
    }
    void TearDown() override { rt_sound_reset(true); }
};

TEST_F(HeadlessSeams, ScriptedDrawsComeInOrderThenCountAsUnexpected) {
    // This draw happens before any script: it counts toward the draws but is never unexpected.
    rt_rnd();
    headless_script_rnd({0.5f, 0.25f});
    // A second script appends to the first, leaving three entries queued.
    headless_script_rnd({0.75f});
    EXPECT_EQ(headless_rnd_left(), 3u);
    EXPECT_EQ(rt_rnd(), 0.5f);
    EXPECT_EQ(rt_rnd(), 0.25f);
    EXPECT_EQ(rt_rnd(), 0.75f);
    EXPECT_EQ(headless_rnd_left(), 0u);
    EXPECT_EQ(headless_rnd_unexpected(), 0);
    const float extra = rt_rnd();  // the generator answers it
    EXPECT_GE(extra, 0.0f);
    EXPECT_LT(extra, 1.0f);
    EXPECT_EQ(headless_rnd_unexpected(), 1);
    // Five draws: one before the scripts, three scripted and one extra.
    EXPECT_EQ(headless_rnd_draws(), 5);

    headless_reset();
    EXPECT_EQ(headless_rnd_draws(), 0);
    EXPECT_EQ(headless_rnd_unexpected(), 0);
    rt_rnd();
    EXPECT_EQ(headless_rnd_unexpected(), 0);  // no script: nothing is unexpected
}

TEST_F(HeadlessSeams, AScriptOverridesTheReseedOfAPick) {
    // Three entries: position INT(3 x 0.7) + 1 = 3.
    headless_script_rnd({0.7f});
    EXPECT_EQ(pick_from_list("4,5,6,"), 6.0f);
    // The pick consumed the scripted value and drew nothing else.
    EXPECT_EQ(headless_rnd_left(), 0u);
}

TEST_F(HeadlessSeams, WithoutAScriptTheGeneratorFollowsTheVirtualClock) {
    headless_set_clock_ms(40'000'000);
    const float first = pick_from_list("1,2,3,4,5,6,7,8,9,10,");
    const float next = rt_rnd();
    headless_reset(40'000'000);
    // Resetting to the same clock value recreates both the pick and the draw that follows it.
    EXPECT_EQ(pick_from_list("1,2,3,4,5,6,7,8,9,10,"), first);
    EXPECT_EQ(rt_rnd(), next);
}

TEST_F(HeadlessSeams, MadeUpSoundsAreRecordedAndAnswerTheirPlayingState) {
    // A missing file opens as 0 before made-up files are switched on, and the open is still
    // logged.
    EXPECT_EQ(rt_sound_open("no_such_folder/menu.ogg", "SYNC"), 0);
    headless_sound_fake_files(true);
    const rt_sound music = rt_sound_open("dezuzirar/menu.ogg", "VOL,SYNC");
    const rt_sound effect = rt_sound_open("dezuzirar/oto3.ogg", "SYNC");
    // Made-up sounds are numbered from 1001 in open order.
    EXPECT_EQ(music, 1001);
    EXPECT_EQ(effect, 1002);
    rt_sound_balance(music, -0.5f);
    rt_sound_loop(music);
    // A looping sound answers -1 (playing); an effect that was never played answers 0.
    EXPECT_EQ(rt_sound_playing(music), -1);
    EXPECT_EQ(rt_sound_playing(effect), 0);
    rt_sound_play(effect);
    EXPECT_EQ(rt_sound_playing(effect), -1);
    headless_sound_set_playing(effect, false);  // the effect has ended
    EXPECT_EQ(rt_sound_playing(effect), 0);
    rt_sound_stop(music);
    EXPECT_EQ(rt_sound_playing(music), 0);
    rt_sound_close(music);
    // Playing handle 0 is logged and raises no error box.
    rt_sound_play(0);
    EXPECT_TRUE(headless_error_boxes().empty());
    // The balance entry is logged with two further values, both 0.
    EXPECT_EQ(headless_sound_log(), (Log{"open no_such_folder/menu.ogg SYNC = 0",
                                         "open dezuzirar/menu.ogg VOL,SYNC = 1001",
                                         "open dezuzirar/oto3.ogg SYNC = 1002", "balance 1001 -0.5 0 0",
                                         "loop 1001", "play 1002", "stop 1001", "close 1001", "play 0"}));
    // Entry 3 is the balance call, whose x holds the balance given.
    EXPECT_EQ(headless_sound_calls()[3].x, -0.5f);
    headless_sound_clear_calls();
    EXPECT_TRUE(headless_sound_calls().empty());

    // A closed made-up handle names no sound any more.
    EXPECT_EQ(errors_during([music] { rt_sound_play(music); }), Codes{rt_err_invalid_handle});
}

TEST_F(HeadlessSeams, RealSoundsAreRecordedAndTheirAnswerCanBeScripted) {
    EXPECT_EQ(rt_sound_open("no_such_folder/oto1.ogg", "SYNC"), 0);
    // Scripts the playing answer for handle 7 even though no sound with that handle was opened.
    headless_sound_set_playing(7, true);
    EXPECT_EQ(errors_during([] { EXPECT_EQ(rt_sound_playing(7), -1); }), Codes{});
    // The game acting on the handle ends the scripted answer: the service
    // answers again (258 for a handle that names no sound).
    EXPECT_EQ(errors_during([] { rt_sound_stop(7); }), Codes{rt_err_invalid_handle});
    EXPECT_EQ(errors_during([] { EXPECT_EQ(rt_sound_playing(7), 0); }), Codes{rt_err_invalid_handle});
    EXPECT_EQ(headless_sound_log(), (Log{"open no_such_folder/oto1.ogg SYNC = 0", "stop 7"}));
}

}  // namespace
