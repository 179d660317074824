/*
 * Tests FrameHandoff, an exchange of pixel frames between a writer that publishes and a reader
 * that takes the newest, using the three slots that states() reports. publish keeps its own copy
 * of the pixels in a slot, marks it ready and returns an order number that rises from 1 with each
 * call. take_newest turns the newest ready slot into the shown one and frees older ready slots. It
 * returns null before any frame and the same slot again when nothing new was published. The last
 * test runs writer and reader on two threads and checks that no frame is torn and no order goes
 * backwards.
 */
#include "frame_handoff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

using S = FrameSlotState;

std::vector<std::uint32_t> solid(std::int32_t w, std::int32_t h, std::uint32_t value) {
    // The size is computed in int32 before the cast.
    return std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), value);
}

// Returns the order number publish assigns; frames are 4 x 3 unless the caller gives a size.
std::uint64_t publish_solid(FrameHandoff& h, std::uint32_t value, std::int32_t w = 4, std::int32_t ht = 3) {
    const auto pixels = solid(w, ht, value);
    return h.publish(pixels.data(), w, ht);
}

bool all_pixels(const FrameSlot& slot, std::uint32_t value) {
    return std::all_of(slot.pixels.begin(), slot.pixels.end(), [&](std::uint32_t p) { return p == value; });
}

TEST(FrameHandoff, NothingToShowBeforeTheFirstFrame) {
    FrameHandoff h;
    EXPECT_EQ(h.take_newest(), nullptr);
}

TEST(FrameHandoff, ShowsTheNewestReadyFrameAndFreesTheOlderOnes) {
    FrameHandoff h;
    EXPECT_EQ(publish_solid(h, 0xFF000001u), 1u);
    EXPECT_EQ(publish_solid(h, 0xFF000002u), 2u);
    EXPECT_EQ(publish_solid(h, 0xFF000003u), 3u);
    // With no reader, all three published frames wait as ready.
    EXPECT_EQ(h.states(), (std::array{S::ready, S::ready, S::ready}));

    const FrameSlot* shown = h.take_newest();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->order, 3u);
    EXPECT_TRUE(all_pixels(*shown, 0xFF000003u));
    // One take shows order 3 and frees the two older ready slots.
    auto states = h.states();
    EXPECT_EQ(std::count(states.begin(), states.end(), S::shown), 1);
    EXPECT_EQ(std::count(states.begin(), states.end(), S::free), 2);

    // Nothing new: the same frame stays shown.
    EXPECT_EQ(h.take_newest(), shown);
}

TEST(FrameHandoff, ComposingNeverWaitsAndNeverTouchesTheShownFrame) {
    FrameHandoff h;
    publish_solid(h, 7);
    const FrameSlot* shown = h.take_newest();
    ASSERT_NE(shown, nullptr);
    // The reader keeps its frame while the writer runs far ahead: the
    // writer cycles through the other two buffers, dropping unseen frames.
    for (std::uint32_t v = 100; v < 110; ++v) publish_solid(h, v);
    EXPECT_TRUE(all_pixels(*shown, 7));
    EXPECT_EQ(shown->order, 1u);
    auto states = h.states();
    EXPECT_EQ(std::count(states.begin(), states.end(), S::shown), 1);
    EXPECT_EQ(std::count(states.begin(), states.end(), S::ready), 2);

    const FrameSlot* next = h.take_newest();
    // The order is 11 because it is 1 plus the ten publishes that followed, even though the reader
    // never saw most of them.
    EXPECT_EQ(next->order, 11u);
    EXPECT_TRUE(all_pixels(*next, 109));
}

TEST(FrameHandoff, EachFrameKeepsItsOwnSize) {
    FrameHandoff h;
    publish_solid(h, 1, 960, 540);
    EXPECT_EQ(h.take_newest()->width, 960);
    publish_solid(h, 2, 3, 2);
    const FrameSlot* small = h.take_newest();
    EXPECT_EQ(small->width, 3);
    EXPECT_EQ(small->height, 2);
    EXPECT_EQ(small->pixels.size(), 6u);
    // Null pixels with a negative width still publish a frame, an empty one with width 0.
    h.publish(nullptr, -5, 10);
    const FrameSlot* empty = h.take_newest();
    EXPECT_EQ(empty->width, 0);
    EXPECT_TRUE(empty->pixels.empty());
}

// A writer and a reader on two threads: every frame the reader gets is
// whole (one value throughout, the value of its order) and the orders it
// sees only rise.
TEST(FrameHandoff, ReaderSeesWholeFramesInRisingOrderWhileTheWriterRuns) {
    FrameHandoff h;
    constexpr std::uint32_t frames = 3000;
    constexpr std::int32_t w = 64, ht = 32;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        auto pixels = solid(w, ht, 0);
        for (std::uint32_t n = 1; n <= frames; ++n) {
            // Each frame is filled with its own number, which equals its order because this is the
            // only writer and orders start at 1.
            std::fill(pixels.begin(), pixels.end(), n);
            h.publish(pixels.data(), w, ht);
        }
        done = true;
    });
    std::uint64_t last = 0;
    int torn = 0, backwards = 0;
    for (;;) {
        // `done` is read before the take, so the loop ends only after a take that began once the
        // writer had finished. That take sees the final frame.
        const bool finished = done.load();
        const FrameSlot* f = h.take_newest();
        if (f != nullptr) {
            // Uses < rather than <= because the reader may get the same shown slot several times
            // in a row.
            if (f->order < last) ++backwards;
            last = f->order;
            if (!all_pixels(*f, static_cast<std::uint32_t>(f->order))) ++torn;
        }
        if (finished) break;
    }
    writer.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(backwards, 0);
    EXPECT_EQ(last, frames);  // the last frame is the one left shown
}

}  // namespace
