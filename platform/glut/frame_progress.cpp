#include "frame_progress.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> presented{0};
std::atomic<std::uint64_t> shown{0};

// Two presenting threads (the service thread's first frames, the game's)
// may report out of order; the newer number stays.
void raise_to(std::atomic<std::uint64_t>& value, std::uint64_t order) {
    std::uint64_t seen = value.load(std::memory_order_relaxed);
    while (seen < order && !value.compare_exchange_weak(seen, order, std::memory_order_release)) {
    }
}

}  // namespace

std::uint64_t frame_presented_order() { return presented.load(std::memory_order_acquire); }

std::uint64_t frame_shown_order() { return shown.load(std::memory_order_acquire); }

void note_frame_presented(std::uint64_t order) { raise_to(presented, order); }

void note_frame_shown(std::uint64_t order) { raise_to(shown, order); }
