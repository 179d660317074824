/*
 * Checks rt_timer, rt_delay and rt_sleep against the headless virtual clock, which each case sets
 * with headless_reset. Tables pair a clock value or a duration with the exact seconds or the list
 * of sleep slices expected, including cases where the clock wraps at day_ms.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "headless.h"
#include "rt_time.h"

namespace {
// Milliseconds in a day; the headless clock wraps to 0 here.
constexpr std::int64_t day_ms = 86'400'000;
}

TEST(Timer, MillisecondAccuracyReadsTheClock) {
    struct Case {
        std::int64_t clock_ms;
        double seconds;
    };
    const Case cases[] = {{0, 0}, {1, 0.001}, {12'345'678, 12345.678}, {day_ms - 1, 86399.999}};
    for (const Case& c : cases) {
        headless_reset(c.clock_ms);
        EXPECT_EQ(rt_timer(0.001), c.seconds) << c.clock_ms;
    }
}

TEST(Timer, CoarserAccuracyRoundsTiesToEven) {
    struct Case {
        std::int64_t clock_ms;
        double accuracy;
        double seconds;
    };
    // Readings are rounded to a multiple of the accuracy with ties to even: 1250 ms at 0.1 gives
    // 1.2 and 1350 gives 1.4; 2.5 s at 1 gives 2 and 3.5 gives 4; 86399.6 s rounds to 86400, which
    // wraps to 0; accuracy 0 gives exact milliseconds.
    const Case cases[] = {
        {5, 0.01, 0},        {15, 0.01, 0.02},     {1'234, 0.1, 1.2},
        {1'250, 0.1, 1.2},   {1'350, 0.1, 1.4},    {2'500, 1, 2},
        {3'500, 1, 4},       {day_ms - 400, 1, 0}, {1'234, 0.25, 1.25},
        {1'234, 0, 1.234},
    };
    for (const Case& c : cases) {
        headless_reset(c.clock_ms);
        EXPECT_EQ(rt_timer(c.accuracy), c.seconds) << c.clock_ms << " at " << c.accuracy;
    }
}

TEST(Timer, WithoutAccuracyStepsIn18Point2PerSecond) {
    struct Case {
        std::int64_t clock_ms;
        int ticks;
    };
    // A tick is 1000 / 18.2 = 54.945... ms.
    const Case cases[] = {{0, 0}, {54, 0}, {55, 1}, {109, 1}, {110, 2}, {1'000, 18}, {day_ms - 1, 1'572'479}};
    for (const Case& c : cases) {
        headless_reset(c.clock_ms);
        EXPECT_EQ(rt_timer(), c.ticks / 18.2) << c.clock_ms;
    }
}

TEST(Delay, SleepsNineMillisecondSlicesThenTheRest) {
    struct Case {
        double seconds;
        std::vector<std::int32_t> sleeps;
    };
    // 0.0099 s is one 10 ms sleep while 0.010 s is split into 9 and 1; zero and negative durations
    // still sleep 1 ms; 0.0025 gives 2 and 0.0026 gives 3.
    const std::vector<Case> cases = {
        {0.011, {9, 2}},        {0.016 - 0.005f, {9, 2}},  {0.010, {9, 1}},   {0.0099, {10}},
        {0.02, {9, 9, 2}},      {0.0004, {1}},            {0, {1}},          {-1, {1}},
        {0.0026, {3}},          {0.0025, {2}},
    };
    for (const Case& c : cases) {
        headless_reset(1'000);
        rt_delay(c.seconds);
        EXPECT_EQ(headless_sleeps(), c.sleeps) << c.seconds;
        // The virtual clock advances by exactly the sum of the sleeps.
        EXPECT_EQ(headless_clock_ms(), 1'000 + std::accumulate(c.sleeps.begin(), c.sleeps.end(), 0));
    }
}

TEST(Delay, HalfSecondPause) {
    headless_reset();
    rt_delay(0.5);
    const auto& sleeps = headless_sleeps();
    // 0.5 s is 55 slices of 9 ms, 495 ms, plus a final 5 ms.
    ASSERT_EQ(sleeps.size(), 56u);
    EXPECT_EQ(sleeps.back(), 5);
    EXPECT_EQ(headless_clock_ms(), 500);
}

TEST(Delay, VirtualClockWrapsAtMidnight) {
    headless_reset(day_ms - 4);
    // Starting 4 ms before midnight, 11 ms of delay ends at 7 ms after it.
    rt_delay(0.011);
    EXPECT_EQ(headless_clock_ms(), 7);
    EXPECT_EQ(rt_timer(0.001), 0.007);
    // A negative advance wraps backwards: 7 - 10 becomes day_ms - 3.
    headless_advance_ms(-10);
    EXPECT_EQ(headless_clock_ms(), day_ms - 3);
}

TEST(Sleep, EndsAtTheTimeOrAtAKey) {
    headless_reset(day_ms - 500);  // the wait runs across midnight
    // One second from 500 ms before midnight ends at 500 ms after it.
    rt_sleep(1);
    EXPECT_EQ(headless_clock_ms(), 500);

    headless_reset();
    headless_press_key();
    // With a key already pressed, rt_sleep(0) returns without sleeping at all.
    rt_sleep(0);
    EXPECT_TRUE(headless_sleeps().empty());
}
