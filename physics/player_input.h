#pragma once
// Reads one scan code a step and turns keys and joystick into the player's
// controls or a menu command.
#include <cstdint>

// The eight control values of one step: 0 not pressed, 1 pressed, 2 the
// first step of the second press of a double tap (neither 0 nor 1 to the
// rules that ask for those).
struct ControlValues {
    std::int16_t a;
    std::int16_t b;
    std::int16_t c;
    std::int16_t d;
    std::int16_t left;
    std::int16_t right;
    std::int16_t up;
    std::int16_t down;
};

// game_clock in single precision as this step's input was read: the tap
// timers count in it.
extern float input_time;

// The reading half of a step: input_time, one scan code into key_state, one
// typed character discarded, the joystick, and the controls' tap timers and
// hold counters. False, with nothing read and nothing changed but
// input_time, while the player is in state 9 or 10.
bool read_control_values(ControlValues& values);

// Once per logic step, third after the active lists and the physics
// pre-step. Reads nothing while the player is in state 9 or 10; key events
// then wait in the platform's queue.
void read_player_input();
