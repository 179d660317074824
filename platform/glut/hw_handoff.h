#pragma once
// Hardware drawing travels beside the presented frames: each batch is
// tagged with the order number of the frame presented after it, and the
// window thread carries out every batch up to the frame it is about to
// show, in order, including those of frames it never shows.
#include <cstdint>
#include <string>
#include <vector>

#include "frame_handoff.h"
#include "hw_batch.h"

// Game thread: the batch recorded since the last frame.
void hw_hand_over(HwBatch&& batch);

// Any presenting thread: publishes the frame and attaches the batches
// handed over before it.
std::uint64_t hw_publish_frame(FrameHandoff& frames, const std::uint32_t* pixels, std::int32_t width,
                               std::int32_t height);

// Window thread: takes the newest frame as FrameHandoff::take_newest does
// and moves the batches due by then into `due`, oldest first.
const FrameSlot* hw_take_newest(FrameHandoff& frames, std::vector<HwBatch>& due);

// Whether the window thread can draw hardware images (set once, before the
// game thread starts), and why not.
void hw_set_display_ready(bool ready, std::int32_t max_texture_size, const std::string& reason);
bool hw_display_ready();
std::int32_t hw_max_texture_size();
const std::string& hw_unready_reason();
