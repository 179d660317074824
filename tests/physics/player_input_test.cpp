// The reading half of read_player_input: one scan code a step, the
// joystick, tap timers, hold counters and double taps, and nothing read in
// states 9 and 10.
#include <gtest/gtest.h>

#include <string>

#include "input_fixture.h"
#include "platform/rt_input.h"

using namespace input_fixture;

namespace {

std::int16_t ControlValues::*control_of(std::uint8_t scan) {
    switch (scan) {
    case scan_x: return &ControlValues::a;
    case scan_c: return &ControlValues::b;
    case scan_s: return &ControlValues::c;
    case scan_d: return &ControlValues::d;
    case scan_left: return &ControlValues::left;
    case scan_right: return &ControlValues::right;
    case scan_up: return &ControlValues::up;
    default: return &ControlValues::down;
    }
}

}  // namespace

class PlayerInput : public InputSteps {
protected:
    // A press held for `held` steps, released, and pressed again `gap`
    // steps after the release step: the values of the second press's first
    // two steps.
    static std::pair<int, int> tap_then_press(std::uint8_t scan, int held, int gap) {
        press(scan);
        read_steps(held);
        release(scan);
        read_steps(gap);
        press(scan);
        const auto member = control_of(scan);
        const int first = read_step().*member;
        const int second = read_step().*member;
        return {first, second};
    }
};

TEST_F(PlayerInput, OneScanCodePerStep) {
    press(scan_x);
    press(scan_left);
    ControlValues v = read_step();
    EXPECT_EQ(key_state[scan_x], 1.0f);
    EXPECT_EQ(key_state[scan_left], 0.0f);
    EXPECT_EQ(v.a, 1);
    EXPECT_EQ(v.left, 0);
    v = read_step();
    EXPECT_EQ(key_state[scan_left], 1.0f);
    EXPECT_EQ(v.left, 1);
    release(scan_left);
    release(scan_left);  // a release without its press only writes 0
    read_steps(2);
    EXPECT_EQ(key_state[scan_left], 0.0f);
    EXPECT_EQ(key_state[scan_x], 1.0f);
    EXPECT_EQ(input_pad.button_a.hold_steps, 4);
}

TEST_F(PlayerInput, TakesOneTypedCharacterPerStep) {
    headless_type("abc");
    read_steps(2);
    EXPECT_EQ(rt_inkey(), "c");
}

TEST_F(PlayerInput, DoubleTaps) {
    struct Case {
        const char* what;
        std::uint8_t scan;
        int held;  // steps of the first press
        int gap;   // steps from its release to the second press
        int first;
    };
    // A tap lasts at most 0.25 s from its first held step to its release
    // step. A, left, right, up and down lose the window 0.15 s after the
    // release, B, C and D keep it 0.25 s.
    const Case cases[] = {
        {"left, 0.08 s, again after 0.10 s", scan_left, 5, 6, 2},
        {"left, again after 0.19 s", scan_left, 5, 12, 1},
        {"A, again after 0.19 s", scan_x, 5, 12, 1},
        {"right, again after 0.13 s", scan_right, 5, 8, 2},
        {"B, again after 0.19 s", scan_c, 5, 12, 2},
        {"C, again after 0.24 s", scan_s, 5, 15, 2},
        {"D, again after 0.26 s", scan_d, 5, 16, 1},
        {"down, a 0.30 s press", scan_down, 19, 3, 1},
        {"up, a 0.24 s press", scan_up, 15, 3, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        const auto [first, second] = tap_then_press(c.scan, c.held, c.gap);
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, 1) << c.what;
    }
}

TEST_F(PlayerInput, AThirdQuickPressTapsAgainExceptForUp) {
    for (std::uint8_t scan : {scan_left, scan_up}) {
        SetUp();
        EXPECT_EQ(tap_then_press(scan, 3, 4).first, 2);
        read_steps(1);  // held 3 steps in all
        release(scan);
        read_steps(4);
        press(scan);
        EXPECT_EQ(read_step().*control_of(scan), scan == scan_up ? 1 : 2) << int(scan);
    }
}

TEST_F(PlayerInput, AStaleDeadlineOfBMeasuresTheNextRelease) {
    // B pressed again in the first step past its tap's deadline keeps the
    // deadline while held; the release measures from it, so a 0.30 s press
    // opens a window (measured from its own start it would not: see "down,
    // a 0.30 s press" above).
    press(scan_c);
    read_steps(5);
    release(scan_c);
    read_steps(16);
    const double deadline = input_pad.button_b.tap_time;
    press(scan_c);
    EXPECT_EQ(read_step().b, 1);
    EXPECT_EQ(input_pad.button_b.tap_time, deadline);
    read_steps(18);
    release(scan_c);
    read_steps(3);
    press(scan_c);
    EXPECT_EQ(read_step().b, 2);
}

TEST_F(PlayerInput, HoldCountersCountHeldSteps) {
    press(scan_s);
    for (std::int16_t n = 1; n <= 10; ++n) {
        read_step();
        EXPECT_EQ(input_pad.button_c.hold_steps, n);
    }
    release(scan_s);
    read_step();
    EXPECT_EQ(input_pad.button_c.hold_steps, 0);
}

TEST_F(PlayerInput, JoystickDirectionsNeedFullDeflection) {
    headless_joystick(true);
    headless_joystick_axis(0, 126.0 / 127);  // reads 253
    EXPECT_EQ(read_step().right, 0);
    headless_joystick_axis(0, 1.0);
    headless_joystick_axis(1, -1.0);
    ControlValues v = read_step();
    EXPECT_EQ(v.right, 1);
    EXPECT_EQ(v.up, 1);
    EXPECT_EQ(v.left, 0);
    EXPECT_EQ(v.down, 0);
    headless_joystick_axis(0, -1.0);
    headless_joystick_axis(1, 1.0);
    v = read_step();
    EXPECT_EQ(v.left, 1);
    EXPECT_EQ(v.down, 1);
}

TEST_F(PlayerInput, AJoystickButtonTappedBetweenStepsCountsOnce) {
    headless_joystick(true);
    headless_joystick_button(3, true);  // code 8: A
    headless_joystick_button(3, false);
    EXPECT_EQ(read_step().a, 1);
    EXPECT_EQ(read_step().a, 0);
    headless_joystick_button(1, true);  // code 0: D, held
    EXPECT_EQ(read_step().d, 1);
    EXPECT_EQ(read_step().d, 1);
    EXPECT_EQ(input_pad.button_d.hold_steps, 2);
}

TEST_F(PlayerInput, NothingIsReadInStates9And10) {
    for (std::int16_t state : {ActorState::immune, ActorState::despawn}) {
        SetUp();
        press(scan_s);
        read_steps(3);  // a tap of C under way
        characters[1].state = state;
        headless_type("x");
        release(scan_s);
        press(scan_x);
        release(scan_x);
        const InputPad before = input_pad;
        ControlValues v{};
        for (int i = 0; i < 125; ++i) {  // two seconds
            EXPECT_FALSE(read_control_values(v));
            game_clock += step_seconds;
        }
        EXPECT_EQ(input_time, static_cast<float>(game_clock - step_seconds));
        EXPECT_EQ(input_pad.button_c.hold_steps, before.button_c.hold_steps);
        EXPECT_EQ(input_pad.button_c.tap_time, before.button_c.tap_time);
        EXPECT_EQ(key_state[scan_s], 1.0f);
        characters[1].state = ActorState::ready;
        v = read_step();
        EXPECT_EQ(key_state[scan_s], 0.0f);
        EXPECT_EQ(input_pad.button_c.hold_steps, 0);
        EXPECT_EQ(read_step().a, 1);
        EXPECT_EQ(read_step().a, 0);
        EXPECT_EQ(rt_inkey(), "");  // taken by the first step
    }
}
