// Hardware drawing beside the presented frames: every batch reaches the
// window thread in order, with or before its frame, including the batches of
// frames that were replaced before the window took them.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "hw_handoff.h"

namespace {

HwBatch batch_marked(std::uint64_t serial) {
    HwBatch batch;
    HwCommand c;
    c.op = HwOp::clear;
    c.dest = serial;
    batch.commands.push_back(c);
    return batch;
}

std::vector<std::uint64_t> marks(const std::vector<HwBatch>& batches) {
    std::vector<std::uint64_t> out;
    for (const HwBatch& b : batches) out.push_back(b.commands.at(0).dest);
    return out;
}

const std::uint32_t pixel = 0xFF102030u;

TEST(HwHandoff, BatchesOfFramesNeverShownStillArriveInOrder) {
    FrameHandoff frames;
    std::vector<HwBatch> due;
    for (std::uint64_t k = 1; k <= 5; ++k) {  // five frames while the window sleeps
        hw_hand_over(batch_marked(k));
        hw_publish_frame(frames, &pixel, 1, 1);
    }
    const FrameSlot* shown = hw_take_newest(frames, due);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(marks(due), (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    for (std::size_t k = 0; k < due.size(); ++k) EXPECT_LE(due[k].frame, shown->order);
    EXPECT_EQ(due.back().frame, shown->order);

    due.clear();
    EXPECT_EQ(hw_take_newest(frames, due), shown);  // nothing new
    EXPECT_TRUE(due.empty());
}

TEST(HwHandoff, ABatchWaitsForItsFrameAndFramesWithoutOneTakeNothing) {
    FrameHandoff frames;
    std::vector<HwBatch> due;
    hw_publish_frame(frames, &pixel, 1, 1);  // presented before any drawing
    hw_hand_over(batch_marked(7));            // recorded, its frame not yet out
    const FrameSlot* first = hw_take_newest(frames, due);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(due.empty());
    hw_publish_frame(frames, &pixel, 1, 1);
    hw_publish_frame(frames, &pixel, 1, 1);  // a frame with no batch of its own
    hw_take_newest(frames, due);
    EXPECT_EQ(marks(due), (std::vector<std::uint64_t>{7}));
}

TEST(HwHandoff, AFrameIsNeverTakenBeforeItsDrawing) {
    FrameHandoff frames;
    constexpr std::uint64_t count = 3000;
    std::thread game([&frames] {
        for (std::uint64_t k = 1; k <= count; ++k) {
            hw_hand_over(batch_marked(k));
            hw_publish_frame(frames, &pixel, 1, 1);
        }
    });
    std::uint64_t next = 1;
    std::vector<HwBatch> due;
    while (next <= count) {
        due.clear();
        const FrameSlot* frame = hw_take_newest(frames, due);
        for (const HwBatch& b : due) {
            ASSERT_EQ(b.commands.at(0).dest, next);
            ++next;
        }
        // Every batch up to the taken frame is here, the frame's own last.
        if (frame != nullptr && !due.empty()) {
            ASSERT_EQ(due.back().frame, frame->order);
        }
    }
    game.join();
}

}  // namespace
