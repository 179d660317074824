#pragma once
// How far presented frames have got, by their order numbers in the window's
// hand-off (frame_handoff.h); 0 before any. A program that looks at its own
// window through the X server waits until the window has drawn the frame it
// presented, however far the window thread lags behind. Any thread may read
// them.
#include <cstdint>

// The newest frame presented (finished in the window's hand-off).
std::uint64_t frame_presented_order();

// The newest frame drawn into the window and swapped onto it.
std::uint64_t frame_shown_order();

// The window thread's report after each swap: the frame it drew, which is
// never older than the one drawn before.
void note_frame_shown(std::uint64_t order);
