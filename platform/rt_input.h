#pragma once
// Input: the keyboard port, typed characters and the first joystick, read by
// the game thread. The window thread (or the headless backend) queues key
// events as they happen; nothing here waits.
#include <cstdint>
#include <string>

#include "rt_error.h"

// Port 0x60, the keyboard: the next queued PC set-1 scan code in arrival
// order (the make code 1..127 when a key went down, make code + 128 when it
// came up), or the code returned last when none is waiting (0 before the
// first). Keys are placed by their position on a US keyboard, so Shift or
// Ctrl never change a key's code, and key repeat queues nothing. Any other
// port raises error 5 and reads 0.
std::int32_t rt_inp(std::int32_t port, rt_where where = rt_where::current());

// Takes one typed character from its queue: the character of an ordinary
// key, or a zero byte and the scan code for a key without one (arrows,
// function keys); empty when none is waiting.
std::string rt_inkey();

// Axis n (0 = x, 1 = y, ...) of the first joystick: 1..254 (127 centred,
// 1 left or up, 254 right or down; the position -1..1 times 127, rounded,
// plus 127, limited to 1..254). 128 without a joystick or without that
// axis. A negative n raises error 5 and reads 128.
std::int32_t rt_read_joystick_axis(std::int32_t axis, rt_where where = rt_where::current());

// Button code n: button n div 4 + 1 of joystick (bit 1 of n) + 1; bit 0
// clear asks whether the button went down since this code was last read
// (the reading clears it), bit 0 set asks whether it is held now.
// -1 for yes, 0 for no (also for any button of a second joystick or a
// button the joystick lacks). A negative n raises error 5 and reads 0.
std::int32_t rt_read_joystick_button(std::int32_t code, rt_where where = rt_where::current());
