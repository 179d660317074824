// Whole runs of the game on the stand-in data, driven by key presses
// through the headless driver: title, arms menu, stage 1.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/block.h"
#include "driver/game_driver.h"
#include "headless.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"
#include "whole_game_player.h"

namespace {

// A player who has lost a few games: the settings file's start lives rise
// with every game over.
constexpr const char* veteran_settings = "20,\"+1+2+\",0\r\n";

constexpr int settle = 30;  // frames between two key presses of a menu

bool paused_at_least(const GameDriver& game, std::int64_t from_frame, std::int32_t ms) {
    for (const DriverPause& p : game.pauses())
        if (p.frame > from_frame && p.ms >= ms) return true;
    return false;
}

// Title (intro ending by itself) -> first item -> arms menu: the left hand
// stepped up to type 2, the right hand down to type 1 -> stage 1.
void play_into_stage_1(GameDriver& game) {
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.wait_until([] { return scene_state.step == 1; }, 120)) << "the intro did not end";
    game.frames(70);  // the labels show from step timer 61
    EXPECT_EQ(scene_state.script_var1, 1);
    game.tap(scan::down);
    game.frames(settle);
    EXPECT_EQ(scene_state.script_var1, 2);
    game.tap(scan::up);
    game.frames(settle);
    EXPECT_EQ(scene_state.script_var1, 1);
    game.tap(scan::s);
    ASSERT_TRUE(game.wait_until([] { return scene_state.scene_id == 0.0f; }, 5));
    game.frames(settle);
    EXPECT_EQ(scene_state.script_var1, 2);  // owned: types 1 and 2

    const std::int64_t before_change = game.frame_count();
    game.tap(scan::up);
    game.frames(settle);
    EXPECT_EQ(game_record.arm2_type, 2);
    EXPECT_EQ(game_record.arm2_id, 3);
    EXPECT_TRUE(paused_at_least(game, before_change, 150));
    game.tap(scan::right);
    game.frames(settle);
    EXPECT_EQ(game_record.arms_menu_side, 1);
    EXPECT_EQ(characters[4].x, 355.0);
    game.tap(scan::down);
    game.frames(settle);
    EXPECT_EQ(game_record.arm3_type, 1);
    EXPECT_EQ(game_record.arm3_id, 1);
    game.tap(scan::s);
    ASSERT_TRUE(game.wait_until([] { return scene_state.scene_id == 1.0f; }, 5));
    EXPECT_EQ(characters[2].anim_idle, 3);
    EXPECT_EQ(characters[3].anim_idle, 1);
    EXPECT_EQ(game_record.lives, game_record.start_lives);
}

TEST(WholeRun, TitleArmsMenuAndStageOneToTheFirstTrigger) {
    GameDriver game;
    play_into_stage_1(game);
    if (HasFatalFailure()) return;
    game.hold(scan::right);
    ASSERT_TRUE(game.wait_until([] { return scene_state.step == 1; }, 3000)) << "player at x " << characters[1].x;
    game.release(scan::right);
    EXPECT_EQ(blocks[3].type, 0);  // the first trigger, taken
    EXPECT_EQ(blocks[4].type, BlockType::trigger);
    EXPECT_GE(characters[1].x, 2700.0 - 60);
    EXPECT_LE(characters[1].x, 2800.0);  // the opening's confinement
    EXPECT_EQ(game.scene_trail(), (std::vector<float>{-1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(headless_error_boxes().empty());
}

// Scripted play: run right attacking with the two arms in turn; in the
// arenas go for the boss, and jump at the final boss, which keeps to the
// air above the floor.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(GameDriver& game) : game_(game) {}

    void step() {
        const Actor& player = characters[1];
        const Actor* boss = arena_boss();
        const double target = boss != nullptr ? boss->x : player.x + 1000;
        const double dx = target - player.x;
        walk(dx > 60 ? scan::right : dx < -60 ? scan::left : 0);
        if (boss != nullptr && scene_state.step == 3) jump_now_and_then(player);
        // Each arm key every 20 frames (0.32 s): never a double tap.
        if (game_.frame_count() % 10 == 0) game_.tap(game_.frame_count() % 20 == 0 ? scan::s : scan::d);
        game_.frame();
    }

private:
    GameDriver& game_;
    std::uint8_t walking_ = 0;
    int jump_frames_ = 0;

    void walk(std::uint8_t key) {
        if (key == walking_) return;
        if (walking_ != 0) game_.release(walking_);
        if (key != 0) game_.hold(key);
        walking_ = key;
    }

    // A held jump (about 0.4 s of X), then a pause on the ground.
    void jump_now_and_then(const Actor& player) {
        if (jump_frames_ > 0) {
            if (--jump_frames_ == 0) game_.release(scan::x);
            return;
        }
        if (player.standing_block != 0 && game_.frame_count() % 40 == 0) {
            game_.hold(scan::x);
            jump_frames_ = 25;
        }
    }
};

bool in_view(const Actor& a) {
    return camera.left <= a.x && a.x <= camera.right && camera.top < a.y && a.y <= camera.bottom;
}

// What the view showed over a run, step by step of the stage script: the
// player's feet whenever it stood on the floor (blocks 1 and 2, top y 720),
// and the boss of the arena.
class ViewWatch {
public:
    void look() {
        const std::size_t step = static_cast<std::size_t>(scene_state.step);
        if (step >= 4) return;
        const Actor& player = characters[1];
        if (player.standing_block == 1 || player.standing_block == 2) {
            ++on_floor_[step];
            // Frames of one logic step each: the camera seen is the step's.
            EXPECT_EQ(frame_period, 0.016);
            if (!(camera.top < player.y && player.y <= camera.bottom) && misses_[step]++ == 0) {
                ADD_FAILURE() << "step " << step << ": feet at y " << player.y << " outside the view's top "
                              << camera.top << " .. bottom " << camera.bottom;
            }
        }
        const Actor* boss = arena_boss();
        if (boss != nullptr && in_view(*boss)) ++boss_seen_[step];
    }

    int on_floor(std::size_t step) const { return on_floor_[step]; }
    int boss_seen(std::size_t step) const { return boss_seen_[step]; }

private:
    std::array<int, 4> on_floor_{};
    std::array<int, 4> misses_{};
    std::array<int, 4> boss_seen_{};
};

TEST(WholeRun, BothBossesBeatenReachTheStageClear) {
    GameDriver game(veteran_settings);
    play_into_stage_1(game);
    if (HasFatalFailure()) return;
    ScriptedPlayer player(game);
    ViewWatch view;
    constexpr int most_frames = 60000;  // 16 minutes of play
    for (int n = 0; n < most_frames; ++n) {
        if (scene_state.scene_id != 1.0f) break;
        player.step();
        if (scene_state.scene_id == 1.0f) view.look();
    }
    // The player stood on the floor in every step of the script, and its
    // feet were in the view each time (checked as it went).
    for (std::size_t step = 0; step < 4; ++step) EXPECT_GT(view.on_floor(step), 0) << "step " << step;
    // The mid-stage boss in its arena (step 1) and the stage boss (step 3)
    // were in sight at least part of the time.
    EXPECT_GT(view.boss_seen(1), 0);
    EXPECT_GT(view.boss_seen(3), 0);
    EXPECT_EQ(scene_state.scene_id, 5.1f) << "stage step " << +scene_state.step << ", player at x "
                                          << characters[1].x << ", lives " << game_record.lives;
    EXPECT_EQ(game.scene_trail(), (std::vector<float>{-1.0f, 0.0f, 1.0f, 5.1f}));
    EXPECT_TRUE(headless_error_boxes().empty());
}

}  // namespace
