#pragma once
// Controls of the headless backend, for tests: no window and no GL, a
// virtual millisecond clock, errors answered by the test, presented frames
// kept for inspection.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound_hook.h"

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
// every file closed, every image and loaded font freed, no picture or
// sound decoded ahead, the display as at start, no errors, no frames,
// answers "Yes", no keys, the repeat rule of the error report forgotten,
// the random generator at its start state, title empty, windowed, mouse
// shown.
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

// Frames handed to the display, oldest first (at most the last 3 kept),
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
// + 128 when released. Every event is queued as given, a press of a key
// already down too.
void headless_key(std::uint8_t scan, bool down);
// The window loses the keyboard focus: the release of every key pressed
// through headless_key and not let go is queued, as the real window does.
void headless_focus_lost();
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

// --- Scripted random draws (headless_seams.cpp). headless_reset drops the
// script and the counts; without a script the seeded generator answers.
// Queues values that rt_rnd returns in order, ahead of the generator. From
// the first call on a draw with nothing queued is unexpected: it is counted
// and the generator answers it.
void headless_script_rnd(const std::vector<float>& values);
// Draws of rt_rnd since the reset, scripted or not.
std::int64_t headless_rnd_draws();
// Draws that found the script empty.
std::int64_t headless_rnd_unexpected();
// Queued values not drawn yet.
std::size_t headless_rnd_left();

// --- Recorded sound calls (headless_seams.cpp). headless_reset empties the
// record, drops the scripted answers and the made-up sounds.
struct HeadlessSoundCall {
    SoundOp op;
    std::int32_t handle;       // open: the handle given out (0: failed)
    std::string file;          // open only
    std::string capabilities;  // open only
    float x, y, z;             // balance only
    bool operator==(const HeadlessSoundCall&) const = default;
};
// Every open, play, loop, stop, balance and close in order (the "playing"
// questions are not recorded).
const std::vector<HeadlessSoundCall>& headless_sound_calls();
// The record as texts: "open dezuzirar/menu.ogg SYNC = 1001", "loop 1001",
// "balance 1001 -0.5 0 0", "stop 0", "close 1001".
std::vector<std::string> headless_sound_log();
void headless_sound_clear_calls();
// rt_sound_playing answers `playing` for `handle` until the handle is
// played, looped, stopped or closed (a made-up sound keeps the answer its
// play, loop or stop gives it).
void headless_sound_set_playing(std::int32_t handle, bool playing);
// While on, every open succeeds without reading the file: it gives a
// made-up handle from 1001 up, which plays, loops, stops, balances and
// closes in memory only (capabilities are not checked).
void headless_sound_fake_files(bool on);
// Called by headless_reset.
void headless_seams_reset();
