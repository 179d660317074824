// The frame pacer on the virtual clock: waits, slow frames, the switch
// between one and two logic steps a frame, stalls and midnight.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "headless.h"
#include "shell/frame_pacer.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int64_t ten_o_clock_ms = 36'000'000;

struct Frames {
    int count;
    std::int64_t work_ms;  // charged before each call
};

struct PacerCase {
    const char* name;
    std::int64_t start_ms;  // the previous reading, where the clock stands
    std::vector<Frames> frames;
    float lag_count;
    double frame_period;
    float midnight_wraps;
    double clock_offset;
    std::vector<std::int32_t> last_sleeps;  // of the last call
    double clock_step;  // game_clock's move in the last call; < 0: not checked
};

// The state a running game has: a previous reading at start_ms, no
// midnights, no offset, the period 0.016 and no lag.
void set_running_at(std::int64_t start_ms) {
    headless_reset(start_ms);
    reset_game_state();
    frame_period = 0.016;
    last_timer = static_cast<double>(start_ms) / 1000.0;
    clock_now = last_timer;
}

const std::vector<PacerCase> pacer_cases = {
    {"five_ms_frames_wait_eleven", ten_o_clock_ms, {{100, 5}}, 0.0f, 0.016, 0.0f, 0.0, {9, 2}, 0.016},
    {"fifty_nine_slow_frames_keep_one_step", ten_o_clock_ms, {{59, 25}}, 59.0f, 0.016, 0.0f, 0.0, {}, 0.025},
    {"sixty_slow_frames_switch_to_two_steps", ten_o_clock_ms, {{60, 25}}, 60.0f, 0.032, 0.0f, 0.0, {}, 0.025},
    {"two_steps_wait_for_thirty_two_ms", ten_o_clock_ms, {{60, 25}, {10, 25}}, 60.0f, 0.032, 0.0f, 0.0, {7}, 0.032},
    {"fifty_nine_quick_frames_keep_two_steps", ten_o_clock_ms, {{60, 25}, {59, 15}}, 1.0f, 0.032, 0.0f, 0.0, {9, 8},
     0.032},
    {"sixty_quick_frames_switch_back", ten_o_clock_ms, {{60, 25}, {60, 15}}, 0.0f, 0.016, 0.0f, 0.0, {9, 8}, 0.032},
    {"half_second_pause_is_cut_out", ten_o_clock_ms, {{10, 5}, {1, 500}}, 0.0f, 0.016, 0.0f, 0.52, {9, 9, 9, 9},
     0.016},
    {"across_midnight_without_gap", 86'399'990, {{1, 14}}, 0.0f, 0.016, 1.0f, 0.0, {2}, -1},
    {"gap_across_midnight", 86'399'000, {{1, 2000}}, 0.0f, 0.016, 1.0f, 2.02, {9, 9, 9, 9}, -1},
    {"stall_after_0_400_stays_in_clock", 400, {{1, 500}}, 1.0f, 0.016, 0.0f, 0.0, {}, -1},
    {"stall_after_0_500_stays_in_clock", 500, {{1, 500}}, 1.0f, 0.016, 0.0f, 0.0, {}, -1},
    {"stall_after_0_501_is_cut_out", 501, {{1, 500}}, 0.0f, 0.016, 0.0f, 0.52, {9, 9, 9, 9}, -1},
};

void PrintTo(const PacerCase& c, std::ostream* os) { *os << c.name; }

class PacerTable : public testing::TestWithParam<PacerCase> {};

TEST_P(PacerTable, EndsInExpectedState) {
    const PacerCase& c = GetParam();
    set_running_at(c.start_ms);
    std::size_t sleeps_before_last = 0;
    double game_clock_before_last = 0;
    for (const Frames& f : c.frames) {
        for (int i = 0; i < f.count; ++i) {
            headless_advance_ms(f.work_ms);
            sleeps_before_last = headless_sleeps().size();
            game_clock_before_last = game_clock;
            double prev = clock_now;
            pace_frame();
            // Every call leaves the fixed step and the clock one step past
            // the previous call's end of wait.
            ASSERT_EQ(step_dt, 0.016f);
            ASSERT_EQ(game_clock, prev + static_cast<double>(0.016f));
            ASSERT_EQ(clock_prev, prev);
        }
    }
    EXPECT_EQ(lag_count, c.lag_count);
    EXPECT_EQ(frame_period, c.frame_period);
    EXPECT_EQ(midnight_wraps, c.midnight_wraps);
    EXPECT_NEAR(clock_offset, c.clock_offset, 1e-9);
    std::vector<std::int32_t> last(headless_sleeps().begin() + static_cast<std::ptrdiff_t>(sleeps_before_last),
                                   headless_sleeps().end());
    EXPECT_EQ(last, c.last_sleeps);
    if (c.clock_step >= 0) {
        EXPECT_NEAR(game_clock - game_clock_before_last, c.clock_step, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, PacerTable, testing::ValuesIn(pacer_cases),
                         [](const testing::TestParamInfo<PacerCase>& info) { return info.param.name; });

// The first call from zero state measures the whole time of day: slow, no
// wait, and the game clock one step past zero.
TEST(FramePacer, PrimingCallFromZeroState) {
    headless_reset(ten_o_clock_ms);
    reset_game_state();
    frame_period = 0.016;
    pace_frame();
    EXPECT_EQ(lag_count, 1.0f);
    EXPECT_EQ(frame_period, 0.016);
    EXPECT_EQ(game_clock, static_cast<double>(0.016f));
    EXPECT_EQ(clock_now, 36000.0);
    EXPECT_EQ(last_timer, 36000.0);
    EXPECT_TRUE(headless_sleeps().empty());
}

// Across midnight the clock runs on: 0.010 s before and 0.004 s after reads
// as 0.014 s later, not a day earlier; after the 2 ms wait it stands at
// 0.006 s past midnight plus one day.
TEST(FramePacer, ClockRunsOnAcrossMidnight) {
    set_running_at(86'399'990);
    headless_advance_ms(14);
    pace_frame();
    EXPECT_EQ(clock_now, 0.006 + 86400.0);
    EXPECT_EQ(game_clock, 86399.99 + static_cast<double>(0.016f));
}

}  // namespace
