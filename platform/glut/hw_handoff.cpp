#include "hw_handoff.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

// The lock spans publishing a frame and tagging its batches, and taking a
// frame and its batches, so a frame is never seen without its drawing.
std::mutex lock;
std::vector<HwBatch> handed;  // waiting for their frame
std::deque<HwBatch> queued;   // tagged, waiting for the window thread
std::condition_variable drained;

// Canvas drawing can never be dropped, so a display that replays slower
// than the game draws would let the queue grow without end. Past about ten
// seconds of frames the game waits for the window thread to catch up.
constexpr std::size_t queue_limit = 600;

std::atomic<bool> ready{false};
std::int32_t max_texture = 0;
std::string unready_reason = "the window is not open";

}  // namespace

void hw_hand_over(HwBatch&& batch) {
    std::lock_guard hold(lock);
    handed.push_back(std::move(batch));
}

std::uint64_t hw_publish_frame(FrameHandoff& frames, const std::uint32_t* pixels, std::int32_t width,
                               std::int32_t height) {
    std::unique_lock hold(lock);
    drained.wait(hold, [] { return queued.size() < queue_limit; });
    const std::uint64_t order = frames.publish(pixels, width, height);
    for (HwBatch& batch : handed) {
        batch.frame = order;
        queued.push_back(std::move(batch));
    }
    handed.clear();
    return order;
}

const FrameSlot* hw_take_newest(FrameHandoff& frames, std::vector<HwBatch>& due) {
    std::lock_guard hold(lock);
    const FrameSlot* frame = frames.take_newest();
    while (frame != nullptr && !queued.empty() && queued.front().frame <= frame->order) {
        due.push_back(std::move(queued.front()));
        queued.pop_front();
    }
    if (queued.size() < queue_limit) drained.notify_all();
    return frame;
}

void hw_set_display_ready(bool is_ready, std::int32_t max_texture_size, const std::string& reason) {
    max_texture = max_texture_size;
    unready_reason = reason;
    ready.store(is_ready, std::memory_order_release);
}

bool hw_display_ready() { return ready.load(std::memory_order_acquire); }

std::int32_t hw_max_texture_size() { return max_texture; }

const std::string& hw_unready_reason() { return unready_reason; }
