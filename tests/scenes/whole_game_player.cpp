#include "whole_game_player.h"

#include <cmath>
#include <cstddef>

#include "actors/actor.h"
#include "shell/shared_state.h"

namespace {

constexpr double floor_y = 720;  // the stage's floor block
constexpr int jump_held_frames = 26;
constexpr int jump_frames = 40;
constexpr std::int64_t frames_between_shots = 16;  // never a double tap

Actor& player() { return characters[1]; }

bool on_ground() { return player().ground_counter >= 0; }

// How far the nearest enemy shot is that comes along the ground toward
// the player; far away when there is none.
double ground_shot_distance() {
    double nearest = 1e9;
    for (std::size_t slot = 4; slot <= 100; ++slot) {
        const Actor& shot = characters[slot];
        if (shot.kind != ActorKind::shot || shot.y < floor_y - 110 || shot.y > floor_y + 10) continue;
        const double dx = shot.x - player().x;
        const bool coming = (dx > 0 && shot.vx < 0) || (dx < 0 && shot.vx > 0) || std::fabs(dx) < 30;
        if (coming && std::fabs(dx) < nearest) nearest = std::fabs(dx);
    }
    return nearest;
}

// A straight shot's speed in pixels per step by the arm id that fires it.
double straight_shot_speed(std::int16_t arm_id) {
    if (arm_id == 1) return 15;
    if (arm_id == 3) return 20;
    return 0;
}

}  // namespace

const Actor* arena_boss() {
    std::int16_t slot = 0;
    if (scene_state.step == 1 && scene_state.script_var2 == 4) slot = scene_state.script_var1;
    if (scene_state.step == 3) slot = scene_state.boss_slot;
    if (slot <= 0 || slot > 100) return nullptr;
    const Actor& boss = characters[static_cast<std::size_t>(slot)];
    return boss.kind == ActorKind::stage_boss ? &boss : nullptr;
}

StagePlayer::StagePlayer(GameDriver& game, std::int16_t take_from_kind)
    : game_(game), take_from_kind_(take_from_kind) {}

void StagePlayer::walk(std::uint8_t key) {
    if (key == walking_) return;
    if (walking_ != 0) game_.release(walking_);
    if (key != 0) game_.hold(key);
    walking_ = key;
}

void StagePlayer::jump() {
    game_.hold(scan::x);
    jump_frames_ = 1;
}

void StagePlayer::keep_jumping() {
    if (jump_frames_ == 0) return;
    ++jump_frames_;
    if (jump_frames_ == jump_held_frames) game_.release(scan::x);
    if (jump_frames_ > jump_frames) jump_frames_ = 0;
}

// Stands 20..60 px before a beaten enemy of the kind, facing it, and takes
// its arm with down and S (arm actor 2). False when there is none near.
bool StagePlayer::take_arm() {
    if (pending_arm_ != 0 && characters[2].anim_idle == pending_arm_) taken_arm_ = pending_arm_;
    if (take_from_kind_ == 0 || taken_arm_ != 0 || jump_frames_ != 0 || !on_ground()) return false;
    for (std::size_t slot = 4; slot <= 100; ++slot) {
        const Actor& c = characters[slot];
        if (c.kind != take_from_kind_ || c.state != ActorState::knocked_down) continue;
        const double dx = c.x - player().x;
        if (std::fabs(dx) > 350) continue;
        const bool facing_it = (player().facing == Facing::right) == (dx > 0);
        if (facing_it && std::fabs(dx) >= 20 && std::fabs(dx) <= 60) {
            walk(0);
            if (!down_held_) {
                game_.hold(scan::down);
                down_held_ = true;
            } else if (player().anim <= 4) {
                game_.tap(scan::s);
                pending_arm_ = c.arm_id;
            }
            return true;
        }
        if (down_held_) {
            game_.release(scan::down);
            down_held_ = false;
        }
        const bool go_right = std::fabs(dx) < 20 ? dx < 0 : dx > 0;
        walk(go_right ? scan::right : scan::left);
        return true;
    }
    return false;
}

// The flying boss keeps to the half of the view away from the player:
// stay about 290 px from it, jump when no shot would land on the way
// down, fire a straight shot when it would meet the boss's middle. Its
// patrol reaches down to the floor, where the shots pass over its head:
// there the player goes for it as in the mid-stage arena.
void StagePlayer::boss_arena() {
    const Actor& boss = *arena_boss();
    if (boss.standing_block != 0) {
        run_and_fire();
        return;
    }
    const bool boss_right = boss.x > camera.left + 480.0f;
    const double dx = boss.x + (boss_right ? -290.0 : 290.0) - player().x;
    walk(dx > 40 ? scan::right : dx < -40 ? scan::left : 0);
    if (walking_ == 0 && (player().facing == Facing::right) != (boss.x > player().x)) {
        game_.tap(boss.x > player().x ? scan::right : scan::left);
    }
    const double shot = ground_shot_distance();
    if (jump_frames_ == 0 && on_ground() && (shot < 100 || shot > 300)) jump();
    if (game_.frame_count() - last_shot_frame_ < frames_between_shots) return;
    for (std::uint8_t hand : {2, 3}) {
        const Actor& arm = characters[hand];
        const double speed = straight_shot_speed(arm.anim_idle);
        if (speed == 0 || arm.anim != arm.anim_idle) continue;
        const double steps = std::fabs(boss.x - player().x) / speed;
        const double boss_middle = boss.y - 45 + boss.vy * steps * 0.016;
        if (std::fabs(boss_middle - (player().y - 100)) >= 40) continue;
        game_.tap(hand == 2 ? scan::s : scan::d);
        last_shot_frame_ = game_.frame_count();
        return;
    }
}

void StagePlayer::run_and_fire() {
    const Actor* boss = arena_boss();
    const double target = boss != nullptr ? boss->x : player().x + 1000;
    const double dx = target - player().x;
    walk(dx > 40 ? scan::right : dx < -40 ? scan::left : 0);
    if (jump_frames_ == 0 && on_ground() && ground_shot_distance() <= 90) jump();
    // Each arm key every 20 frames: never a double tap.
    if (game_.frame_count() % 10 == 0) game_.tap(game_.frame_count() % 20 == 0 ? scan::s : scan::d);
}

void StagePlayer::let_go() {
    walk(0);
    if (down_held_) game_.release(scan::down);
    if (jump_frames_ != 0 && jump_frames_ < jump_held_frames) game_.release(scan::x);
    down_held_ = false;
    jump_frames_ = 0;
}

void StagePlayer::play() {
    keep_jumping();
    if (!take_arm()) {
        if (down_held_) {
            game_.release(scan::down);
            down_held_ = false;
        }
        if (scene_state.step == 3 && arena_boss() != nullptr) {
            boss_arena();
        } else {
            run_and_fire();
        }
    }
    game_.frame();
}

// A press scores while the first walker shows animation 5 and the two are
// less than 250 px apart; the director reads positions before they move.
void play_bonus_game(GameDriver& game) {
    std::int64_t last_press = -100;
    while (scene_state.step == 1 && game.frame_count() < 1'000'000) {
        const Actor& w1 = characters[static_cast<std::size_t>(scene_state.script_var2)];
        const Actor& w2 = characters[static_cast<std::size_t>(scene_state.script_var3)];
        const bool meet = scene_state.script_var2 > 0 && w1.anim == 5 && std::fabs(w1.x - w2.x) < 250;
        if (meet && game.frame_count() - last_press >= frames_between_shots) {
            game.tap(scan::c);
            last_press = game.frame_count();
        }
        game.frame();
    }
}
