/*
 * Passes frames from one writer thread to one reader through three slots whose state and order
 * change only under mutex_. publish calls begin_write, copies the pixels without holding the lock
 * while the slot is in the writing state, then calls finish_write to stamp it ready with the next
 * order number. take_newest promotes the highest-ordered ready slot to shown and frees the rest,
 * so the previous shown buffer returns to the writer. Because the writer takes only free or ready
 * slots, it never touches the one being shown.
 */
#include "frame_handoff.h"

#include <algorithm>
#include <cstring>

std::uint64_t FrameHandoff::publish(const std::uint32_t* pixels, std::int32_t width, std::int32_t height) {
    FrameSlot& slot = begin_write();
    // Bad input still publishes an empty 0x0 frame with its own order number.
    if (width <= 0 || height <= 0 || pixels == nullptr) width = height = 0;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    slot.width = width;
    slot.height = height;
    slot.pixels.resize(count);  // keeps its capacity when shrinking
    // The copy runs without the lock; a writing slot is skipped by take_newest.
    if (count) std::memcpy(slot.pixels.data(), pixels, count * sizeof(std::uint32_t));
    return finish_write(slot);
}

FrameSlot& FrameHandoff::begin_write() {
    std::lock_guard lock(mutex_);
    FrameSlot* oldest_ready = nullptr;
    for (FrameSlot& slot : slots_) {
        if (slot.state == FrameSlotState::free) {
            slot.state = FrameSlotState::writing;
            return slot;
        }
        if (slot.state == FrameSlotState::ready && (!oldest_ready || slot.order < oldest_ready->order))
            oldest_ready = &slot;
    }
    // One buffer is shown at most and one written, so a ready one is left:
    // its frame was never taken and a newer one is on its way.
    oldest_ready->state = FrameSlotState::writing;
    return *oldest_ready;
}

std::uint64_t FrameHandoff::finish_write(FrameSlot& slot) {
    std::lock_guard lock(mutex_);
    // Order numbers start at 1, so 0 keeps meaning never written.
    slot.order = ++last_order_;
    slot.state = FrameSlotState::ready;
    return slot.order;
}

const FrameSlot* FrameHandoff::take_newest() {
    std::lock_guard lock(mutex_);
    FrameSlot* newest = nullptr;
    FrameSlot* shown = nullptr;
    for (FrameSlot& slot : slots_) {
        if (slot.state == FrameSlotState::shown) shown = &slot;
        if (slot.state == FrameSlotState::ready && (!newest || slot.order > newest->order)) newest = &slot;
    }
    // With nothing new ready, the reader keeps showing the same frame, or gets nullptr before the
    // first one.
    if (!newest) return shown;
    for (FrameSlot& slot : slots_)
        if (slot.state == FrameSlotState::shown || slot.state == FrameSlotState::ready) slot.state = FrameSlotState::free;
    newest->state = FrameSlotState::shown;
    return newest;
}

std::uint64_t FrameHandoff::newest_order() {
    std::lock_guard lock(mutex_);
    return last_order_;
}

std::array<FrameSlotState, 3> FrameHandoff::states() {
    std::lock_guard lock(mutex_);
    std::array<FrameSlotState, 3> out{};
    std::transform(slots_.begin(), slots_.end(), out.begin(), [](const FrameSlot& s) { return s.state; });
    return out;
}
