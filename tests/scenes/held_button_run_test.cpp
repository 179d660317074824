// A button held across a scene load into a menu, as a person presses it
// (for several logic steps, not one): the title's confirm opens the arms
// menu and leaves it on the screen, and only a fresh press confirms there;
// the room opened with a held confirm applies no pose; a button held as Esc
// leaves stage 1 does not skip the title's intro; a button let go while the
// window has no focus counts as let go. Played through the headless driver
// by keys and by the joystick's buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "driver/game_driver.h"
#include "headless.h"
#include "shell/shared_state.h"

namespace {

constexpr int settle = 30;  // frames after a key press in a menu

// The title's joystick button for C (confirm): code 12, button 12 div 4 + 1.
constexpr int joystick_c = 4;

// How a button is put down or let go: a key or a joystick button.
using ButtonSetter = std::function<void(bool)>;

ButtonSetter key(std::uint8_t code) {
    return [code](bool down) { headless_key(code, down); };
}

ButtonSetter joystick_button(int button) {
    return [button](bool down) { headless_joystick_button(button, down); };
}

// A press of `frames` frames, one logic step each.
void press_for(GameDriver& game, const ButtonSetter& button, int frames) {
    button(true);
    game.frames(frames);
    button(false);
}

bool in_arms_menu() { return scene_state.scene_id == 0.0f; }
bool in_stage_1() { return scene_state.scene_id == 1.0f; }

// Confirm on "game start" held for `frames` frames, then let go: the arms
// menu opens at the press and is still there 120 frames later; a fresh
// 6-frame press then starts stage 1.
void expect_arms_menu_stays(GameDriver& game, const ButtonSetter& confirm, int frames) {
    ASSERT_TRUE(game.reach_title_menu()) << "the title's intro did not end";
    press_for(game, confirm, frames);
    EXPECT_TRUE(in_arms_menu()) << "a confirm of " << frames << " frames";
    for (int k = 0; k < 120; ++k) {
        game.frame();
        ASSERT_TRUE(in_arms_menu()) << "left the arms menu " << k + 1 << " frames after a " << frames
                                    << "-frame confirm";
    }
    press_for(game, confirm, 6);
    EXPECT_TRUE(game.wait_until(in_stage_1, 5)) << "a fresh confirm did not start stage 1";
}

TEST(HeldButtonRun, AConfirmHeldIntoTheArmsMenuDoesNotConfirmThere) {
    for (int frames : {2, 6, 20}) {
        SCOPED_TRACE(frames);
        GameDriver game;
        ASSERT_TRUE(game.ready());
        expect_arms_menu_stays(game, key(scan::s), frames);
        EXPECT_TRUE(headless_error_boxes().empty());
    }
}

TEST(HeldButtonRun, AJoystickConfirmHeldIntoTheArmsMenuDoesNotConfirmThere) {
    GameDriver game;
    ASSERT_TRUE(game.ready());
    headless_joystick(true);
    expect_arms_menu_stays(game, joystick_button(joystick_c), 6);
}

// However long it stays down, the press that opened the arms menu never
// starts the stage; nor does a second button pressed and held with it.
TEST(HeldButtonRun, AHeldConfirmNeverStartsTheStage) {
    GameDriver game;
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.reach_title_menu()) << "the title's intro did not end";
    game.hold(scan::s);
    game.hold(scan::d);
    for (int k = 0; k < 400; ++k) {
        game.frame();
        ASSERT_FALSE(in_stage_1()) << "frame " << k + 1 << " with S and D held";
    }
    EXPECT_TRUE(in_arms_menu());
    game.release(scan::d);
    game.release(scan::s);
    game.frames(settle);
    EXPECT_TRUE(in_arms_menu());
}

// S held on the title opens the arms menu; the window loses the focus and
// S goes up in another window, so its own release never comes. The menu
// takes the next fresh press all the same: the release queued when the
// focus left counts as the one it waits for.
TEST(HeldButtonRun, AConfirmLetGoInAnotherWindowCountsAsLetGo) {
    GameDriver game;
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.reach_title_menu()) << "the title's intro did not end";
    game.hold(scan::s);
    game.frames(20);
    ASSERT_TRUE(in_arms_menu());
    headless_focus_lost();
    game.frames(120);
    EXPECT_TRUE(in_arms_menu()) << "the focus leaving confirmed in the arms menu";
    press_for(game, key(scan::s), 6);
    EXPECT_TRUE(game.wait_until(in_stage_1, 5)) << "a fresh confirm after the focus left did not start stage 1";
}

// 16 owned types, 3 and 8 among them, open the room's pose choice; S held
// for 6 frames from the title into the room applies no pose (step 2), and
// a fresh press does.
TEST(HeldButtonRun, AConfirmHeldIntoTheRoomAppliesNoPose) {
    GameDriver game("4,\"+1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+\",0\r\n");
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.reach_title_menu()) << "the title's intro did not end";
    for (int k = 0; k < 2; ++k) {
        game.tap(scan::down);
        game.frames(settle);
    }
    // A pose choice applied shows as step 2 for one call at least.
    game.hold(scan::s);
    for (int k = 0; k < 126; ++k) {
        if (k == 6) game.release(scan::s);
        game.frame();
        ASSERT_EQ(scene_state.scene_id, 10000.0f);
        ASSERT_NE(static_cast<int>(scene_state.step), 2) << "frame " << k + 1 << " of a 6-frame confirm and what follows";
    }
    EXPECT_EQ(scene_state.script_var1, 16);
    game.hold(scan::s);
    EXPECT_TRUE(game.wait_until([] { return scene_state.step == 2; }, 6)) << "a fresh confirm applied no pose";
    game.release(scan::s);
}

// Esc in stage 1 with a button held (a jump, an attack) loads the title,
// whose intro plays on while the button stays down: the step that reads it
// would have skipped the intro at once. The button goes down first, for the
// game reads one code a step and Esc loads the title at the end of the
// frame that reads it. With nothing pressed the intro ends by itself 33
// frames after the load; the button stays down for 20 of them, and a fresh
// press after its release skips the rest (step 1 with the 0.4 s pause).
void expect_intro_to_play_on_under(std::uint8_t button) {
    constexpr int held_frames = 20;
    GameDriver game;
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.reach_title_menu()) << "the title's intro did not end";
    game.tap(scan::s);
    ASSERT_TRUE(game.wait_until(in_arms_menu, 5));
    game.frames(settle);
    game.tap(scan::s);
    ASSERT_TRUE(game.wait_until(in_stage_1, 5));
    game.frames(settle);

    game.hold(button);
    game.frames(10);
    ASSERT_TRUE(in_stage_1());
    game.tap(scan::esc);
    game.frame();
    ASSERT_EQ(scene_state.scene_id, -1.0f);
    const std::size_t pauses = game.pauses().size();  // the Esc's own
    for (int k = 0; k < held_frames; ++k) {
        game.frame();
        ASSERT_EQ(static_cast<int>(scene_state.step), 0) << "frame " << k + 1 << " of the title with the button down";
    }
    EXPECT_EQ(game.pauses().size(), pauses) << "a skip's pause";
    game.release(button);
    game.frame();
    EXPECT_EQ(static_cast<int>(scene_state.step), 0) << "the frame that reads the release";
    game.tap(button);
    game.frame();
    EXPECT_EQ(static_cast<int>(scene_state.step), 1) << "a fresh press did not skip the intro";
    ASSERT_EQ(game.pauses().size(), pauses + 1);
    EXPECT_EQ(game.pauses().back().frame, game.frame_count());
    EXPECT_GE(game.pauses().back().ms, 400);
}

TEST(HeldButtonRun, AButtonHeldThroughEscDoesNotSkipTheTitlesIntro) {
    for (std::uint8_t button : {scan::x, scan::c, scan::s, scan::d}) {
        SCOPED_TRACE("scan code " + std::to_string(button));
        expect_intro_to_play_on_under(button);
    }
}

}  // namespace
