// The main loop and the logic-step scheduler on the headless backend.
#include <gtest/gtest.h>

#include <numeric>

#include "game_fixture.h"
#include "headless.h"
#include "platform/rt_program.h"
#include "scenes/load_scene.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

constexpr int scan_esc = 1;
constexpr int scan_key_1 = 2;

using MainLoop = StartedGame;

std::int64_t slept_ms_since(std::size_t first) {
    const auto& sleeps = headless_sleeps();
    return std::accumulate(sleeps.begin() + static_cast<std::ptrdiff_t>(first), sleeps.end(), std::int64_t{0});
}

// The second step of a two-step frame runs 0.016 s later on the game clock.
TEST_F(MainLoop, SecondLogicStepSeesTheClockOneStepOn) {
    struct Case {
        double period;
        double clock_after;
    };
    for (Case c : {Case{0.016, 100.0}, Case{0.032, 100.0 + static_cast<double>(0.016f)}}) {
        frame_period = c.period;
        step_dt = 0.016f;
        game_clock = 100.0;
        run_logic_steps();
        EXPECT_EQ(game_clock, c.clock_after) << "period " << c.period;
    }
}

TEST_F(MainLoop, IterationPacesStepsAndPresentsAFrame) {
    std::int64_t frames = headless_frame_count();
    run_main_iteration();
    EXPECT_EQ(headless_frame_count(), frames + 1);
    EXPECT_EQ(step_dt, 0.016f);
    EXPECT_EQ(quit_flag, 0.0f);
    EXPECT_TRUE(headless_error_boxes().empty());
}

// Held, the 1 key toggles once per iteration and pauses 0.5 s each time.
TEST_F(MainLoop, KeyOneTogglesFullScreenEveryIteration) {
    key_state[scan_key_1] = 1.0f;
    for (std::int16_t expected : {1, 0, 1}) {
        std::size_t sleeps = headless_sleeps().size();
        run_main_iteration();
        EXPECT_EQ(game_record.fullscreen, expected);
        EXPECT_EQ(headless_fullscreen(), expected == 1 ? 2 : 0);
        EXPECT_GE(slept_ms_since(sleeps), 500);
    }
}

TEST_F(MainLoop, EscOnTheTitleQuitsWithoutPause) {
    std::int64_t frames = headless_frame_count();
    key_state[scan_esc] = 1.0f;
    std::size_t sleeps = headless_sleeps().size();
    run_main_iteration();
    EXPECT_EQ(quit_flag, 1.0f);
    EXPECT_EQ(headless_frame_count(), frames + 1);  // that frame was rendered
    EXPECT_LT(slept_ms_since(sleeps), 500);
}

// Elsewhere Esc loads the title and pauses; still held after the pause, it
// quits from the title at the next iteration.
TEST_F(MainLoop, EscElsewhereLoadsTheTitleThenQuits) {
    load_scene(1.0f);
    key_state[scan_esc] = 1.0f;
    std::size_t sleeps = headless_sleeps().size();
    run_main_iteration();
    EXPECT_EQ(scene_state.scene_id, -1.0f);
    EXPECT_EQ(quit_flag, 0.0f);
    EXPECT_GE(slept_ms_since(sleeps), 500);
    run_main_iteration();
    EXPECT_EQ(quit_flag, 1.0f);
}

// A missing player loads the arms menu, whatever scene was running.
TEST_F(MainLoop, MissingPlayerLoadsTheArmsMenu) {
    load_scene(1.0f);
    characters[1].kind = 0;
    run_main_iteration();
    EXPECT_EQ(scene_state.scene_id, 0.0f);
    EXPECT_EQ(characters[1].kind, 1);
}

// A 0.5 s pause does not advance the game clock by 0.5 s.
TEST_F(MainLoop, PauseDoesNotAdvanceTheGameClock) {
    run_main_iteration();
    double before = game_clock;
    key_state[scan_key_1] = 1.0f;
    run_main_iteration();
    key_state[scan_key_1] = 0.0f;
    run_main_iteration();
    EXPECT_LT(game_clock - before, 0.1);
}

// The whole program: Esc held on the title ends it with status 0.
TEST(GameMain, EscOnTheTitleEndsTheProgram) {
    ASSERT_FALSE(stand_in_data_folder().empty());
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(stand_in_data_folder());
    headless_reset(start_clock_ms);
    reset_game_state();
    key_state[scan_esc] = 1.0f;
    int status = -1;
    try {
        game_main();
    } catch (const HeadlessExit& e) {
        status = e.status;
    }
    std::filesystem::current_path(previous);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(quit_flag, 1.0f);
    EXPECT_TRUE(headless_error_boxes().empty());
}

}  // namespace
