// The behaviour soak: the test-only scene with one character of every kind
// (soak_scene.h) on the stand-in data set, 20,000 logic steps on the
// headless backend, the player idle for the first half and then walking to
// and fro while firing both arms and using its arm-taking attack. After
// every step: no error raised, every position and speed of every actor
// finite, and every slot number the actors and lists hold inside the
// pools (0..100).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "behaviour/behaviour_fixture.h"
#include "behaviour/soak_scene.h"
#include "headless.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

constexpr int soak_steps = 20'000;
constexpr int idle_steps = soak_steps / 2;

constexpr std::uint8_t scan_c = 46;  // both arms
constexpr std::uint8_t scan_s = 31;  // with down: the arm-taking attack
constexpr std::uint8_t scan_left = 75;
constexpr std::uint8_t scan_right = 77;
constexpr std::uint8_t scan_down = 80;

bool in_pool(double slot) { return slot >= 0 && slot < static_cast<double>(pool_slots); }

bool finite_motion(const Actor& a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.prev_x) && std::isfinite(a.prev_y) &&
           std::isfinite(a.vx) && std::isfinite(a.vy);
}

// The first fault of a pool's actors, or "".
std::string pool_fault(const ActorPool& pool, const char* name) {
    for (std::size_t i = 1; i < pool_slots; ++i) {
        const Actor& a = pool[i];
        if (a.kind == 0) continue;
        std::ostringstream where;
        where << name << "(" << i << ") of kind " << a.kind << " in animation " << a.anim << ": ";
        if (!finite_motion(a)) return where.str() + "position or speed not finite";
        if (a.slot != static_cast<std::int16_t>(i)) return where.str() + "holds slot " + std::to_string(a.slot);
        if (!in_pool(a.standing_block) || !in_pool(a.carried_block)) return where.str() + "block outside the pool";
    }
    return {};
}

std::string list_fault(const ActiveList& list, const char* name) {
    for (float entry : list) {
        if (!in_pool(entry) || entry != std::floor(entry)) return std::string(name) + " lists " + std::to_string(entry);
    }
    return {};
}

std::string world_fault() {
    if (!headless_error_boxes().empty()) {
        const HeadlessErrorBox& box = headless_error_boxes().front();
        return box.title + ": " + box.text;
    }
    for (const std::string& fault : {pool_fault(characters, "characters"), pool_fault(projectiles, "projectiles"),
                                     list_fault(active_characters, "active_characters"),
                                     list_fault(active_projectiles, "active_projectiles")}) {
        if (!fault.empty()) return fault;
    }
    if (!in_pool(last_spawned)) return "last_spawned " + std::to_string(last_spawned);
    return {};
}

// At most one key event a step: the input step takes one scan code per
// step. A 400-step round: right for 200 steps, then left; both arms every
// 10 steps; the arm-taking attack (down and S) every 100.
void play_attacking(int step) {
    const int k = step % 400;
    if (k == 0) headless_key(scan_right, true);
    if (k == 200) headless_key(scan_right, false);
    if (k == 201) headless_key(scan_left, true);
    if (k == 399) headless_key(scan_left, false);
    if (k % 10 == 3) headless_key(scan_c, true);
    if (k % 10 == 7) headless_key(scan_c, false);
    if (k % 100 == 50) headless_key(scan_down, true);
    if (k % 100 == 51) headless_key(scan_s, true);
    if (k % 100 == 55) headless_key(scan_s, false);
    if (k % 100 == 56) headless_key(scan_down, false);
}

using BehaviourSoak = StartedGame;

TEST_F(BehaviourSoak, EveryKindForTwentyThousandSteps) {
    game_record.lives = 1000;
    const std::vector<std::int16_t> left_out = build_soak_scene();
    std::ostringstream left_out_text;
    for (std::int16_t kind : left_out) left_out_text << kind << " ";
    RecordProperty("kinds_left_out", left_out_text.str());
    if (!left_out.empty()) std::cout << "[ soak ] kinds left out, their start animations missing: " << left_out_text.str() << "\n";
    ASSERT_EQ(world_fault(), "");

    for (int step = 1; step <= soak_steps; ++step) {
        if (step > idle_steps) play_attacking(step - idle_steps);
        run_logic_steps(1);
        const std::string fault = world_fault();
        ASSERT_EQ(fault, "") << "after step " << step;
    }
}

}  // namespace
