#pragma once
// Controls of the headless backend, for tests: no window and no GL, a
// virtual millisecond clock, errors answered by the test, presented frames
// kept for inspection.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown instead of ending the process (rt_end, a "No" answer, a critical
// error), so a test can run the game until it quits.
struct HeadlessExit : std::runtime_error {
    int status;
    explicit HeadlessExit(int s) : std::runtime_error("program ended"), status(s) {}
};

struct HeadlessErrorBox {
    std::string title;  // "Unhandled Error #9" or "Critical Error #..."
    std::string text;   // the box text as shown
};

struct HeadlessFrame {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

// Back to the state at program start: clock at `clock_ms` after midnight,
// every file closed, every image and loaded font freed, the display as at
// start, no errors, no frames, answers "Yes", no keys, the repeat rule of
// the error report forgotten, the random generator at its start state,
// title empty, windowed, mouse shown.
void headless_reset(std::int64_t clock_ms = 0);

// The virtual clock (milliseconds since midnight, wraps at 86,400,000).
std::int64_t headless_clock_ms();
void headless_set_clock_ms(std::int64_t ms);
// Charges work time: the clock moves on without anyone sleeping.
void headless_advance_ms(std::int64_t ms);
// Every sleep requested of the backend, in order, in milliseconds.
const std::vector<std::int32_t>& headless_sleeps();

// The answer given to the next error boxes (true: Yes / continue).
void headless_answer_errors(bool yes);
const std::vector<HeadlessErrorBox>& headless_error_boxes();

// Frames handed to the display, oldest first (at most the last 8 kept),
// and how many were presented in all.
const std::vector<HeadlessFrame>& headless_frames();
std::int64_t headless_frame_count();

// Window state as the game set it.
const std::string& headless_title();
std::int32_t headless_fullscreen();
bool headless_mouse_hidden();
// Makes the next backend_key_pressed() answer true once.
void headless_press_key();

// --- Input (headless_input.cpp). headless_reset empties the key and typed
// queues and unplugs the joystick; the machine's own joystick is never read.
// Queues a key event for rt_inp(0x60): the make code when `down`, the code
// + 128 when released.
void headless_key(std::uint8_t scan, bool down);
// Queues typed characters for rt_inkey, one entry per byte.
void headless_type(const std::string& chars);
// The first joystick plugged in (with 2 axes and 16 buttons, centred and
// nothing held) or unplugged.
void headless_joystick(bool present);
// Axis position -1..1 (0 = x, 1 = y).
void headless_joystick_axis(int axis, double position);
// Button number 1.. goes down (remembered as a press until read) or up.
void headless_joystick_button(int button, bool down);
// Called by headless_reset.
void headless_input_reset();
