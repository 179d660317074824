#pragma once
// Input steps on the headless backend at a fixed time of day (10:00, where
// input_time moves in steps of 1/256 s): the player in slot 1 with the
// per-kind animations, its two arms at rest, the joystick buttons preset as
// at start-up, and logic steps of 0.016 s.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actors/actor_fixture.h"
#include "headless.h"
#include "physics/player_input.h"
#include "scenes/scene_state.h"
#include "shell/shared_state.h"

namespace input_fixture {

constexpr double step_seconds = 0.016;

constexpr std::uint8_t scan_esc = 1;
constexpr std::uint8_t scan_x = 45;  // A
constexpr std::uint8_t scan_c = 46;  // B
constexpr std::uint8_t scan_s = 31;  // C
constexpr std::uint8_t scan_d = 32;  // D
constexpr std::uint8_t scan_left = 75;
constexpr std::uint8_t scan_right = 77;
constexpr std::uint8_t scan_up = 72;
constexpr std::uint8_t scan_down = 80;

}  // namespace input_fixture

class InputSteps : public testing::Test {
protected:
    void SetUp() override {
        reset_world(ten_o_clock_ms);
        game_clock = 36000.0;
        input_pad.button_a.joy_button = 8;
        input_pad.button_b.joy_button = 4;
        input_pad.button_c.joy_button = 12;
        input_pad.button_d.joy_button = 0;
        scene_state.input_mode = GameMode::no_input;
        Actor& p = characters[1];
        p.kind = ActorKind::player;
        p.slot = 1;
        p.state = ActorState::ready;
        p.facing = Facing::right;
        p.anim_idle = 1;
        p.anim_walk = 2;
        p.anim_jump = 4;
        p.anim_attack1 = 5;
        p.anim_attack2 = 6;
        p.anim = 1;
        p.frame = 1;
        p.ground_counter = 1;
        place_arms([](Actor& arm) {
            arm.anim_idle = 1;
            arm.anim_attack1 = 2;
            arm.anim = 1;
            arm.frame = 1;
        });
    }

    static void press(std::uint8_t scan) { headless_key(scan, true); }
    static void release(std::uint8_t scan) { headless_key(scan, false); }

    // One reading half of a step; the clock then moves on.
    static ControlValues read_step() {
        ControlValues v{};
        read_control_values(v);
        game_clock += input_fixture::step_seconds;
        return v;
    }

    // A whole read_player_input step.
    static void input_step() {
        read_player_input();
        game_clock += input_fixture::step_seconds;
    }

    static std::vector<ControlValues> read_steps(int count) {
        std::vector<ControlValues> values;
        for (int i = 0; i < count; ++i) values.push_back(read_step());
        return values;
    }
};
