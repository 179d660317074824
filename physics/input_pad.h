#pragma once
// The eight controls the keyboard and the first joystick drive.
#include <cstdint>

struct PadControl {
    double tap_time;  // double-tap timer in seconds of input_time; 0 = idle
    std::int16_t hold_steps;  // buttons only
    std::int16_t joy_button;  // buttons only
};

struct InputPad {
    PadControl button_a;
    PadControl button_b;
    PadControl button_c;
    PadControl button_d;
    PadControl left;
    PadControl right;
    PadControl up;
    PadControl down;
};
