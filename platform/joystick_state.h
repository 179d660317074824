#pragma once
// The first joystick as the input services see it. Game thread only: the
// device is polled by the reading operations themselves, and the headless
// backend sets the state directly.
#include <array>
#include <cstdint>

inline constexpr int joystick_slots = 256;  // axis and button numbers of the device (8 bits)

struct JoystickState {
    bool present = false;
    std::int32_t axis_count = 0;
    std::int32_t button_count = 0;
    std::array<double, joystick_slots> axes{};    // positions -1..1
    std::array<bool, joystick_slots> held{};
    std::array<bool, joystick_slots> pressed{};   // went down since last asked
};

JoystickState& joystick_state();

// Brings the state up to date from /dev/input/js0 without blocking: opens
// the device when it appears (tried about once a second), takes every
// waiting event, and forgets the joystick when it is unplugged. Does
// nothing while the device is switched off.
void joystick_poll();

// The headless backend switches the device off, so tests never see a
// joystick of the machine they run on.
void joystick_device_enable(bool on);

// Unplugged, nothing held or pressed.
void joystick_reset();
