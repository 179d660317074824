#pragma once
// Frames from the composing thread to the window thread, through three
// buffers.
//
// Each buffer is free, being written, ready or shown. The writer takes a
// free buffer, or, when there is none, the oldest ready one (that frame is
// dropped unseen): composing never waits for the window. A finished frame
// becomes ready with the next 64-bit order number. The reader takes the
// newest ready frame as shown and frees the previously shown frame and every
// older ready one. The shown buffer is the reader's alone until its next
// take, so it can read the pixels without holding anything; the writer never
// touches it. The lock inside only guards the state changes, never a copy.
//
// One writer at a time and one reader.
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "big_pages.h"

enum class FrameSlotState : std::uint8_t { free, writing, ready, shown };

struct FrameSlot {
    FrameSlotState state = FrameSlotState::free;
    std::uint64_t order = 0;  // 0: never written
    std::int32_t width = 0;
    std::int32_t height = 0;
    PixelBuffer pixels;  // width * height, row after row
};

class FrameHandoff {
public:
    // Copies a finished frame into a buffer and makes it ready; returns its
    // order number. A buffer is reallocated only when the size grows.
    std::uint64_t publish(const std::uint32_t* pixels, std::int32_t width, std::int32_t height);

    // Writer, in two halves (publish is both): the buffer to fill, then its
    // release as ready.
    FrameSlot& begin_write();
    std::uint64_t finish_write(FrameSlot& slot);

    // Reader: makes the newest ready frame the shown one and returns it; with
    // nothing new ready, the frame shown before; nullptr before any frame.
    const FrameSlot* take_newest();

    // The order number of the newest finished frame; 0 before any.
    std::uint64_t newest_order();

    // The state of each buffer (tests).
    std::array<FrameSlotState, 3> states();

private:
    std::mutex mutex_;
    std::array<FrameSlot, 3> slots_;
    std::uint64_t last_order_ = 0;
};
