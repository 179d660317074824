/*
 * Reports presented frames from the window's hand-off and shown frames from an atomic that the
 * window thread stores after each swap.
 */
#include "frame_progress.h"

#include <atomic>

#include "window.h"

namespace {

std::atomic<std::uint64_t> shown{0};

}  // namespace

std::uint64_t frame_presented_order() { return window_frames().newest_order(); }

std::uint64_t frame_shown_order() { return shown.load(std::memory_order_acquire); }

void note_frame_shown(std::uint64_t order) { shown.store(order, std::memory_order_release); }
