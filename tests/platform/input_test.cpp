#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "headless.h"
#include "input_queue.h"
#include "keys_held.h"
#include "rt_input.h"

TEST(KeyboardPort, GivesCodesInOrderThenRepeatsTheLast) {
    headless_reset();
    EXPECT_EQ(rt_inp(0x60), 0);  // nothing read yet
    headless_key(45, true);
    headless_key(75, true);
    headless_key(45, false);
    EXPECT_EQ(rt_inp(0x60), 45);
    EXPECT_EQ(rt_inp(0x60), 75);
    EXPECT_EQ(rt_inp(0x60), 45 + 128);
    EXPECT_EQ(rt_inp(0x60), 45 + 128);
    headless_reset();
    EXPECT_EQ(rt_inp(0x60), 0);
}

TEST(KeyboardPort, OtherPortsAreIllegal) {
    headless_reset();
    headless_key(1, true);
    EXPECT_EQ(rt_inp(0x61), 0);
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #5");
    EXPECT_EQ(rt_inp(0x60), 1);  // the queued code is still there
}

TEST(KeyboardPort, AFullQueueDropsNewCodes) {
    headless_reset();
    for (int i = 0; i < 300; ++i) headless_key(static_cast<std::uint8_t>(1 + i % 100), true);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(rt_inp(0x60), 1 + i % 100) << i;
    EXPECT_EQ(rt_inp(0x60), 1 + 255 % 100);
    headless_key(2, true);  // room again
    EXPECT_EQ(rt_inp(0x60), 2);
}

// S (31) and Right (77) down, X (45) down and up again: losing the focus
// releases S and Right, lowest code first, and nothing else; a second loss
// has nothing left to release, and S pressed again is a fresh press.
TEST(KeyboardPort, LosingTheFocusReleasesTheKeysHeld) {
    headless_reset();
    headless_key(77, true);
    headless_key(31, true);
    headless_key(45, true);
    headless_key(45, false);
    headless_focus_lost();
    headless_focus_lost();
    for (int code : {77, 31, 45, 45 + 128, 31 + 128, 77 + 128}) EXPECT_EQ(rt_inp(0x60), code);
    EXPECT_TRUE(keys_held_note(31, true));
    EXPECT_FALSE(keys_held_note(31, true));  // the keyboard's repeat
    EXPECT_TRUE(keys_held_note(31, false));
}

// Keys held together when the focus leaves, pressed in the order given: the
// releases come lowest code first (each code + 128), and each key pressed
// after the loss is a fresh press. Esc (1) is the lowest code of all.
TEST(KeyboardPort, LosingTheFocusReleasesEveryKeyHeldTogether) {
    struct Held {
        const char* what;
        std::vector<std::uint8_t> pressed;
        std::vector<int> released;
    };
    const Held table[] = {
        {"Esc alone", {1}, {129}},
        {"Right, Esc and S", {77, 1, 31}, {129, 159, 205}},  // 1+128, 31+128, 77+128
        {"Esc and the highest code", {127, 1}, {129, 255}},  // 1+128, 127+128
    };
    for (const Held& h : table) {
        headless_reset();
        for (std::uint8_t code : h.pressed) headless_key(code, true);
        headless_focus_lost();
        for (std::uint8_t code : h.pressed) EXPECT_EQ(rt_inp(0x60), code) << h.what;
        for (int code : h.released) EXPECT_EQ(rt_inp(0x60), code) << h.what;
        for (std::uint8_t code : h.pressed) EXPECT_TRUE(keys_held_note(code, true)) << h.what << ", code " << +code;
    }
}

TEST(TypedCharacters, OnePerCallThenEmpty) {
    headless_reset();
    headless_type("xY");
    input_queue_push_typed(std::string("\0H", 2));
    EXPECT_EQ(rt_inkey(), "x");
    EXPECT_EQ(rt_inkey(), "Y");
    EXPECT_EQ(rt_inkey(), std::string("\0H", 2));
    EXPECT_EQ(rt_inkey(), "");
}

TEST(Joystick, AbsentReadsCentredAndNotPressed) {
    headless_reset();
    EXPECT_EQ(rt_read_joystick_axis(0), 128);
    EXPECT_EQ(rt_read_joystick_axis(1), 128);
    for (int code = 0; code < 16; ++code) EXPECT_EQ(rt_read_joystick_button(code), 0) << code;
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST(Joystick, AxisScalesRoundsAndLimits) {
    struct Case {
        double position;
        int value;
    };
    // 0.5 and -0.5 are 63.5 and -63.5 units: ties go to the even 64 and -64.
    const Case cases[] = {{0.0, 127},  {-1.0, 1},          {1.0, 254},         {-1.5, 1},
                          {0.5, 191},  {-0.5, 63},         {126.0 / 127, 253}, {126.4 / 127, 253},
                          {126.6 / 127, 254}, {-126.6 / 127, 1}};
    headless_reset();
    headless_joystick(true);
    for (const Case& c : cases) {
        headless_joystick_axis(0, c.position);
        EXPECT_EQ(rt_read_joystick_axis(0), c.value) << c.position;
    }
    EXPECT_EQ(rt_read_joystick_axis(1), 127);
    EXPECT_EQ(rt_read_joystick_axis(5), 128);  // no such axis
}

TEST(Joystick, ButtonCodesAskPressedSinceLastReadingOrHeld) {
    headless_reset();
    headless_joystick(true);
    // Button 3 is codes 8 (pressed since) and 9 (held).
    headless_joystick_button(3, true);
    headless_joystick_button(3, false);
    EXPECT_EQ(rt_read_joystick_button(9), 0);
    EXPECT_EQ(rt_read_joystick_button(8), -1);
    EXPECT_EQ(rt_read_joystick_button(8), 0);  // the reading cleared it
    headless_joystick_button(3, true);
    EXPECT_EQ(rt_read_joystick_button(9), -1);
    EXPECT_EQ(rt_read_joystick_button(8), -1);
    EXPECT_EQ(rt_read_joystick_button(8), 0);
    EXPECT_EQ(rt_read_joystick_button(9), -1);
    // Bit 1 asks the second joystick, which is never there; other buttons
    // are untouched.
    EXPECT_EQ(rt_read_joystick_button(10), 0);
    EXPECT_EQ(rt_read_joystick_button(11), 0);
    EXPECT_EQ(rt_read_joystick_button(4), 0);
    EXPECT_EQ(rt_read_joystick_button(5), 0);
    EXPECT_EQ(rt_read_joystick_button(16 * 4), 0);  // beyond its buttons
}

TEST(Joystick, NegativeArgumentsAreIllegal) {
    headless_reset();
    headless_joystick(true);
    EXPECT_EQ(rt_read_joystick_axis(-1), 128);
    EXPECT_EQ(rt_read_joystick_button(-1), 0);
    ASSERT_EQ(headless_error_boxes().size(), 2u);
    EXPECT_EQ(headless_error_boxes()[1].title, "Unhandled Error #5");
}
