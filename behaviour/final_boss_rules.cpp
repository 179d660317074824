#include "behaviour/final_boss_rules.h"

#include <cstdint>

#include "actors/animation.h"
#include "actors/spawn_character.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_helpers.h"
#include "behaviour/behaviour_pass.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t descent = 0;
constexpr std::int16_t patrol = 1;
constexpr std::int16_t attack_1 = 2;
constexpr std::int16_t attack_2 = 3;

// One step in ten a debris prop (animation 3) falls off within 60 px left
// or right of the boss and up to 200 px above its feet. Shed in every
// step, also while it descends, attacks or lies beaten.
void shed_debris(const Actor& boss) {
    const float chance = rt_rnd();
    if (rt_floor(chance * 10.0f) + 1.0 != 5.0) return;
    const float up = rt_rnd();
    const float side = rt_rnd();
    const double x = boss.x + side * 120.0f - 60.0;
    const double y = boss.y - up * 200.0f;
    spawn_character(ActorKind::prop, static_cast<float>(x), static_cast<float>(y), Facing::right, 3, 0);
}

// Sinks into the view until its feet are 250 px below the top.
void descend(Actor& boss) {
    boss.vy = 100;
    if (boss.y > camera.top + 250.0f) {
        boss.vy = 0;
        boss.phase = patrol;
        boss.phase_timer = 0;
    }
}

// Up and down inside the view, faster in the attack phases; not while
// attack 2 (animation 11) shows. A turn takes effect in the next step.
void vertical_patrol(Actor& boss) {
    if (boss.anim == 11) return;
    const float speed = 150.0f + 100.0f * boss.phase;
    boss.vy = boss.scratch1 == 0.0f ? speed : -speed;
    if (boss.y < camera.top + 150.0f) boss.scratch1 = 0;
    if (boss.y > camera.bottom - 50.0f) boss.scratch1 = 1;
}

// Toward the side of the view away from the player, stopping 200 px from
// the edge; a player exactly at the centre leaves the speed as it was.
void keep_away(Actor& boss) {
    const double player_x = characters[1].x;
    if (player_x > camera.left + 480.0f) boss.vx = boss.x > camera.left + 200.0f ? -300 : 0;
    if (player_x < camera.right - 480.0f) boss.vx = boss.x < camera.right - 200.0f ? 300 : 0;
    if (boss.x < camera.left + 400.0f) boss.facing = Facing::right;
    if (boss.x > camera.left + 600.0f) boss.facing = Facing::left;
}

// After 100 steps of patrol: attack 2 one time in eight, else attack 1.
void choose_attack(Actor& boss) {
    if (boss.phase_timer < 100) return;
    const float r = rt_rnd();
    boss.phase = rt_floor(r * 8.0f) + 1.0 == 1.0 ? attack_2 : attack_1;
    boss.phase_timer = 0;
}

// Stops for the attack in its first step and goes back to patrol after
// 201 steps.
void attack_phase(Actor& boss, float command) {
    if (boss.phase_timer == 0) {
        queued_command = command;
        boss.vx = 0;
        boss.vy = 0;
    }
    if (boss.phase_timer >= 201) {
        boss.phase = patrol;
        boss.phase_timer = 0;
    }
}

void fight(Actor& boss) {
    vertical_patrol(boss);
    if (boss.phase == patrol || boss.phase == attack_1) keep_away(boss);
    if (boss.phase == patrol) choose_attack(boss);
    if (boss.phase == attack_2) {
        // Attack 2's own moves may carry it: it stays inside the view.
        clamp_actor_to_view_x(boss);
        attack_phase(boss, ActorCommand::attack_2);
    }
    if (boss.phase == attack_1) attack_phase(boss, ActorCommand::face_attack_1);
}

// Beaten, it falls held inside the view, and lies down (14) on landing
// from its fall (13).
void beaten(Actor& boss) {
    if (boss.x < camera.left + 200.0f) boss.vx = 200;
    if (boss.x > camera.right - 200.0f) boss.vx = -200;
    if (boss.standing_block != 0 && boss.anim == 13) set_actor_anim(boss, 14);
}

}  // namespace

void final_boss(Actor& boss) {
    shed_debris(boss);
    if (boss.phase == descent) descend(boss);
    if (boss.state < ActorState::knocked_down && boss.phase >= patrol) fight(boss);
    if (boss.state == ActorState::immune) beaten(boss);
}
