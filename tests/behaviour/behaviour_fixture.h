#pragma once
// The world of a behaviour or scene test on the headless backend: a fresh
// game with the start-up's constants, a 960 x 540 view on a 12000 x 800
// world, no actors, no frame scripts (frame_scripts.h writes them), the
// random draws and sound calls of the headless backend's seams reset
// (headless.h), sounds on the silent output.
//
// TearDown fails the test when a random value it queued was not drawn or a
// draw found the queue empty.
#include <gtest/gtest.h>

#include <cstdint>

#include "actors/actor.h"
#include "behaviour/kind_cases.h"
#include "headless.h"
#include "shell/shared_state.h"

class BehaviourTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The player in slot 1: kind 1, ready, facing right, at (x, y) with no
// motion; the previous position is the same.
Actor& place_player(double x, double y);

// A character of `kind` in `slot` (no factory, no animation, no kind
// values: apply_kind_table gives those when a test wants them), ready, at
// (x, y), previous position the same.
Actor& place_character(std::int16_t slot, std::int16_t kind, double x, double y,
                       std::int16_t facing = Facing::left);

// The view's top left corner in world pixels; the view is 960 x 540.
void set_view(float left, float top);

// One behaviour pass over the characters in the pools now: the active lists
// are rebuilt first, as every logic step does.
void run_behaviour_pass();
// The same with the cases `case_of` gives by kind instead of the game's.
void run_behaviour_pass(KindCase (*case_of)(std::int16_t kind));

// `steps` whole logic steps in the scheduler's order, each one frame of
// 0.016 s later than the last on the game clock and the headless clock.
void run_logic_steps(int steps);
