#pragma once
// How far presented frames have got, by their order numbers in the window's
// hand-off (frame_handoff.h); 0 before any. A program that looks at its own
// window through the X server waits until the window has drawn the frame it
// presented, however far the window thread lags behind. Any thread may read
// them.
#include <cstdint>

// The newest frame presented.
std::uint64_t frame_presented_order();

// The newest frame drawn into the window and swapped onto it.
std::uint64_t frame_shown_order();

// The backend's own reports: the presenting thread after publishing a frame,
// the window thread after the swap. Neither number ever goes back.
void note_frame_presented(std::uint64_t order);
void note_frame_shown(std::uint64_t order);
