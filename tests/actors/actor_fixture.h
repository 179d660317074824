#pragma once
// Setup shared by the actor and input tests on the headless backend: a
// fresh game, actors made outside the pools, the arms' slots, and the
// silent sound output for tests that start sounds.
#include <gtest/gtest.h>

#include <cstdint>

#include "headless.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"

// A fixed time of day for tests whose procedures read the clock.
inline constexpr std::int64_t ten_o_clock_ms = 36'000'000;

// A fresh game, with the box lists as start-up leaves them: entry 0 and
// room for one box.
inline void reset_world(std::int64_t clock_ms = 0) {
    headless_reset(clock_ms);
    reset_game_state();
    hurt_boxes.assign(2, Box{});
    attack_boxes.assign(2, Box{});
}

// An actor of `kind` that names `slot` as its own, at (x, y), facing
// nowhere unless told.
inline Actor make_actor(std::int16_t kind, std::int16_t slot, double x, double y, std::int16_t facing = 0) {
    Actor a{};
    a.kind = kind;
    a.slot = slot;
    a.x = x;
    a.y = y;
    a.facing = facing;
    return a;
}

// The player's arms stand in slots 2 and 3; `setup` gives them the rest.
template <class Setup>
void place_arms(Setup setup) {
    for (std::int16_t slot : {2, 3}) {
        Actor& arm = characters[slot];
        arm.kind = ActorKind::arm;
        arm.slot = slot;
        setup(arm);
    }
}

// The silent output's sound table outlives a test, so it is emptied before
// and after each one.
class SilentSoundTest : public testing::Test {
protected:
    void SetUp() override {
        headless_reset(ten_o_clock_ms);
        reset_game_state();
        rt_sound_reset(true);
    }
    void TearDown() override { rt_sound_reset(true); }
};
