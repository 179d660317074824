#pragma once
// Scripted players for whole runs on the headless driver: they look at the
// game's state between frames the way a player looks at the screen and
// answer with key presses only.
#include <cstdint>

#include "driver/game_driver.h"

struct Actor;

// The boss of the arena the player is in, if it is there: the mid-stage
// boss in step 1's arena, the stage boss in step 3.
const Actor* arena_boss();

// Stage 1 from start to the stage clear: runs right firing both arms and
// jumping over the shots that come along the ground; takes the arm of one
// beaten enemy of a chosen kind with the low attack; in the mid-stage
// arena goes for the boss; in the boss arena keeps its distance from the
// flying boss and fires from the top of its jumps when a shot would meet
// it.
class StagePlayer {
public:
    // take_from_kind: the kind whose arm is taken once (0: none).
    StagePlayer(GameDriver& game, std::int16_t take_from_kind);

    // One frame of play.
    void play();
    // Releases every key held, as the stage ends.
    void let_go();
    // The arm id taken so far (0: none).
    std::int16_t taken_arm() const { return taken_arm_; }

private:
    GameDriver& game_;
    std::int16_t take_from_kind_;
    std::int16_t taken_arm_ = 0;
    std::int16_t pending_arm_ = 0;  // the arm of the enemy last tried
    std::uint8_t walking_ = 0;
    bool down_held_ = false;
    int jump_frames_ = 0;  // 0 on the ground
    std::int64_t last_shot_frame_ = -100;

    void walk(std::uint8_t key);
    void jump();
    void keep_jumping();
    bool take_arm();
    void boss_arena();
    void run_and_fire();
};

// The stage clear's bonus game: presses C whenever a press would score, until
// the game has ended.
void play_bonus_game(GameDriver& game);
