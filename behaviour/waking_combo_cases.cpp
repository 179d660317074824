// Waking walkers sleep until the player comes near, then walk at the player
// and attack by distance (variant 1) or play their attack where they stand
// (variant 2). Combo attackers stand their ground and attack on a timer
// while the player is within 400 px.
#include <cstdint>

#include "actors/animation.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "shell/shared_state.h"

namespace {

// Beyond this world x a walker of variant 1 may not face right.
constexpr double walker_turn_x = 7680;
constexpr std::int16_t waking_anim = 2;
constexpr std::int16_t walking_anim = 3;

void decide_attack() {
    if (player_distance_x < 150) {
        queued_command = ActorCommand::face_attack_1;
    } else if (player_distance_x < 600) {
        queued_command = ActorCommand::face_attack_2;
    }
}

// Wakes within 200 px; awake, it walks at a player beyond the nearest band
// and decides on an attack every 201 steps.
void walking_waker(Actor& actor) {
    if (actor.facing == Facing::right && actor.x > walker_turn_x) actor.facing = Facing::left;
    if (actor.phase == 0 && player_distance_x <= 200) {
        actor.phase = 1;
        actor.phase_timer = 0;
        set_actor_anim(actor, waking_anim);
    }
    if (actor.phase == 1) {
        if (actor.anim == walking_anim && horizontal_band >= 2) queued_command = ActorCommand::walk_toward_player;
        if (actor.phase_timer > 200) actor.phase = 2;
    }
    if (actor.phase == 2) {
        decide_attack();
        actor.phase_timer = 0;
        actor.phase = 1;
    }
}

// Wakes within 400 px into animation 9; then animation 11 at the first
// idle step 151 or more steps after the last one.
void standing_waker(Actor& actor) {
    if (actor.phase == 0 && player_distance_x <= 400) {
        actor.phase = 1;
        set_actor_anim(actor, 9);
        actor.phase_timer = 0;
    }
    if (actor.phase == 1 && actor.anim == actor.anim_idle && actor.phase_timer > 150) {
        set_actor_anim(actor, 11);
        actor.phase_timer = 0;
    }
}

// Attack 1 at a player on its left, attack 2 otherwise, every 301 steps.
void side_combo(Actor& actor) {
    if (actor.phase_timer <= 300) return;
    queued_command = actor.x > characters[1].x ? ActorCommand::attack_1 : ActorCommand::attack_2;
    actor.phase_timer = 0;
}

// Attack 3 once 201 steps have passed and the player stands in front of
// it; the timer runs on while the player is behind.
void front_combo(Actor& actor) {
    const double player_x = characters[1].x;
    bool in_front = (player_x > actor.x + 40 && actor.facing == Facing::right) ||
                    (actor.x - 30 > player_x && actor.facing == Facing::left);
    if (actor.phase_timer <= 200 || !in_front) return;
    queued_command = ActorCommand::attack_3;
    actor.phase_timer = 0;
}

}  // namespace

void waking_walker_case(Actor& actor) {
    if (actor.state > ActorState::knocked_down) return;
    if (step_variant == 1) walking_waker(actor);
    if (step_variant == 2) standing_waker(actor);
}

void combo_attacker_case(Actor& actor) {
    if (!(actor.state <= ActorState::vulnerable && player_distance_x <= 400)) return;
    if (step_variant == 1) side_combo(actor);
    if (step_variant == 2) front_combo(actor);
}
