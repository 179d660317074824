// Menu commands: one command per step in menu mode, the last matching
// control winning, 0.2 s pauses for left and right, and the slot left for
// the scene director to clear.
#include "physics/menu_commands.h"

#include <gtest/gtest.h>

#include "physics/menu_button_hold.h"

#include <numeric>

#include "input_fixture.h"

using namespace input_fixture;

namespace {

std::int64_t slept_ms() {
    const auto& sleeps = headless_sleeps();
    return std::accumulate(sleeps.begin(), sleeps.end(), std::int64_t{0});
}

}  // namespace

class MenuCommands : public InputSteps {
protected:
    void SetUp() override {
        InputSteps::SetUp();
        scene_state.input_mode = GameMode::menu;
    }
};

TEST_F(MenuCommands, LastMatchingControlWinsAndLeftRightPause) {
    struct Case {
        const char* what;
        ControlValues values;  // a, b, c, d, left, right, up, down
        std::int16_t command;
        std::int64_t pause_ms;
    };
    const Case cases[] = {
        {"nothing", {}, 99, 0},
        {"A", {1, 0, 0, 0, 0, 0, 0, 0}, 4, 0},
        {"B", {0, 1, 0, 0, 0, 0, 0, 0}, 5, 0},
        {"C", {0, 0, 1, 0, 0, 0, 0, 0}, 6, 0},
        {"D over A and C", {1, 0, 1, 1, 0, 0, 0, 0}, 7, 0},
        {"left", {0, 0, 0, 0, 1, 0, 0, 0}, -1, 200},
        {"right over C", {0, 0, 1, 0, 0, 1, 0, 0}, 1, 200},
        {"up", {0, 0, 0, 0, 0, 0, 1, 0}, 2, 0},
        {"down over left", {0, 0, 0, 0, 1, 0, 0, 1}, -2, 200},
        {"left and right: both pause", {0, 0, 0, 0, 1, 1, 0, 0}, 1, 400},
        {"down over up", {0, 0, 0, 0, 0, 0, 1, 1}, -2, 0},
        {"a double tap's first step", {2, 0, 0, 0, 2, 0, 0, 0}, 99, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        menu_input.command = 99;
        write_menu_command(c.values);
        EXPECT_EQ(menu_input.command, c.command) << c.what;
        EXPECT_EQ(slept_ms(), c.pause_ms) << c.what;
    }
}

TEST_F(MenuCommands, ScannedKeysWriteCommandsUntilTheReaderClearsThem) {
    press(scan_s);
    for (int i = 0; i < 3; ++i) {
        input_step();
        EXPECT_EQ(menu_input.command, 6);
        menu_input.command = 0;  // the director acts on it
    }
    release(scan_s);
    input_step();
    EXPECT_EQ(menu_input.command, 0);
    // Right held: a command and a 0.2 s pause in every step.
    press(scan_right);
    input_step();
    input_step();
    EXPECT_EQ(menu_input.command, 1);
    EXPECT_EQ(slept_ms(), 400);
}

TEST_F(MenuCommands, TheSecondPressOfADoubleTapWritesOnItsSecondStep) {
    press(scan_up);
    input_step();
    release(scan_up);
    input_step();
    menu_input.command = 0;
    press(scan_up);
    input_step();
    EXPECT_EQ(menu_input.command, 0);
    input_step();
    EXPECT_EQ(menu_input.command, 2);
}

TEST_F(MenuCommands, OnlyInMenuMode) {
    scene_state.input_mode = GameMode::play;
    press(scan_s);
    input_step();
    EXPECT_EQ(menu_input.command, 0);
    scene_state.input_mode = GameMode::no_input;
    input_step();
    EXPECT_EQ(menu_input.command, 0);
}

// Each button down as a load opens a menu writes no command while it stays
// down, though a direction still writes its own; none in the step that
// reads its release either, and a press afresh then writes the button's
// own command. The buttons take 4 to 7 in the order A, B, C, D (3 is left
// unused): X 4, C 5, S 6, D 7.
TEST_F(MenuCommands, EachButtonDownAsAMenuLoadsWaitsForItsRelease) {
    struct Case {
        const char* what;
        std::uint8_t scan;
        std::int16_t command;
    };
    const Case cases[] = {
        {"A (X)", scan_x, 4},
        {"B (C)", scan_c, 5},
        {"C (S)", scan_s, 6},
        {"D (D)", scan_d, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        press(c.scan);
        input_step();  // down before the load, where it confirmed the last menu
        menu_input.command = 0;  // the loader's clear, then its hold-back
        hold_back_buttons_down_at_load();
        for (int i = 0; i < 3; ++i) {
            input_step();
            EXPECT_EQ(menu_input.command, 0) << "step " << i + 1 << " still down";
        }
        press(scan_down);
        input_step();
        EXPECT_EQ(menu_input.command, -2);
        release(scan_down);
        input_step();
        menu_input.command = 0;  // the director acts on the move
        input_step();
        EXPECT_EQ(menu_input.command, 0) << "still down after the move";
        release(c.scan);
        input_step();
        EXPECT_EQ(menu_input.command, 0) << "the step that reads the release";
        // Down for 7 steps: a press that short opens a double-tap window of
        // 0.25 s, in which the next press would write nothing at first.
        game_clock += 0.5;
        press(c.scan);
        input_step();
        EXPECT_EQ(menu_input.command, c.command) << "a fresh press";
    }
}

// Two buttons down at the load are let go each on its own release. C
// (button B, 5) goes first: pressed afresh it writes 5 while S (button C,
// 6) is still held back, for S comes later in the order and would win if
// it had been let go with C.
TEST_F(MenuCommands, TwoButtonsDownAtALoadAreLetGoEachOnItsOwnRelease) {
    press(scan_s);
    press(scan_c);
    input_step();
    input_step();  // one code a step: both down now
    menu_input.command = 0;
    hold_back_buttons_down_at_load();
    release(scan_c);
    input_step();
    input_step();
    EXPECT_EQ(menu_input.command, 0) << "C let go, S still down";
    game_clock += 0.5;  // past the double-tap window the short press opened
    press(scan_c);
    input_step();
    EXPECT_EQ(menu_input.command, 5);
    release(scan_c);
    release(scan_s);
    input_step();
    input_step();
    menu_input.command = 0;
    game_clock += 0.5;
    press(scan_s);
    input_step();
    EXPECT_EQ(menu_input.command, 6);
}

// A load into play holds nothing back, so a menu entered in place later
// (the stage clear, the game over) takes the held button at once.
TEST_F(MenuCommands, ALoadIntoPlayHoldsNoButtonBack) {
    press(scan_s);
    input_step();
    scene_state.input_mode = GameMode::menu;
    hold_back_buttons_down_at_load();
    scene_state.input_mode = GameMode::play;
    hold_back_buttons_down_at_load();
    scene_state.input_mode = GameMode::menu;
    menu_input.command = 0;
    input_step();
    EXPECT_EQ(menu_input.command, 6);
}
