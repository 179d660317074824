// Closing attackers emerge, settle and then attack from where they stand or
// walk at the player. The pacer is a scripted bystander: it follows a stage
// object's damage and a waking walker's end through animations 2, 3, 1, 4.
#include <cstdint>

#include "actors/animation.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// Above this feet height the closing attacker has emerged.
constexpr double emerged_y = 1540;

void emerge(Actor& actor, float anim) {
    set_actor_anim(actor, anim);
    actor.layer = 2;
    actor.phase = 1;
    actor.phase_timer = 0;
}

// Attacks from where it stands when the player is within 240 px, then
// rests 301 steps and waits at least 151 more.
void standing_closer(Actor& actor) {
    if (actor.phase == 0 && actor.y < emerged_y) emerge(actor, 2);
    if (actor.phase == 1 && actor.phase_timer > 150 && horizontal_band <= 2) {
        queued_command = ActorCommand::attack_1;
        actor.phase = 2;
        actor.phase_timer = 0;
    }
    if (actor.phase == 2 && actor.phase_timer > 300) {
        actor.phase = 1;
        actor.phase_timer = 0;
    }
}

// Settled on a block and idle for 151 steps, it walks at the player until
// within 300 px and then strikes.
void walking_closer(Actor& actor) {
    if (actor.phase == 0 && actor.y < emerged_y) {
        emerge(actor, 3);
        queued_command = ActorCommand::face_player;
    }
    if (actor.phase == 1) {
        if (actor.layer == 2 && actor.vy > 20) actor.layer = 1;
        if (actor.phase_timer > 150 && actor.anim == actor.anim_idle && actor.standing_block != 0) {
            actor.phase = 2;
            actor.phase_timer = 0;
        }
    }
    if (actor.phase == 2) {
        if (player_distance_x > 300) {
            queued_command = ActorCommand::walk_toward_player;
        } else {
            queued_command = ActorCommand::attack_3;
            actor.phase = 1;
            actor.phase_timer = 0;
        }
    }
}

// A walking closer that starts settled: variant 2 from the next step on.
void settled_closer(Actor& actor) {
    actor.variant = 2;
    actor.phase = 1;
    actor.layer = 2;
    actor.phase_timer = 0;
    set_actor_anim(actor, actor.anim_idle);
}

// Pacer script steps, kept in scratch2; 0 while no stage object is linked.
constexpr float step_linked = 1;
constexpr float step_alarmed = 2;
constexpr float step_walking = 3;
constexpr float step_waiting = 4;
constexpr float step_done = 5;

constexpr std::int16_t last_searched_slot = 99;

// The first character of slots 1..99 of `kind` whose `field` is `value`;
// 0 when there is none.
std::int16_t find_linked(std::int16_t kind, std::int16_t Actor::*field, std::int16_t value) {
    for (std::int16_t s = 1; s <= last_searched_slot; ++s) {
        if (characters[s].kind == kind && characters[s].*field == value) return s;
    }
    return 0;
}

// Links are slot numbers read without checking who holds the slot now: a
// removed stage object reads 0 hit points.
const Actor& linked(float slot) { return rt_at(characters, rt_cint64(slot)); }

void pacer_links(Actor& actor) {
    std::int16_t object = find_linked(ActorKind::stage_object, &Actor::anim, 9);
    if (object == 0) return;
    actor.scratch1 = object;
    actor.scratch2 = step_linked;
}

void pacer_walks_off(Actor& actor) {
    set_actor_anim(actor, 3);
    actor.facing = Facing::right;
    actor.scratch2 = step_walking;
    std::int16_t walker = find_linked(ActorKind::waking_walker, &Actor::variant, 2);
    if (walker != 0) actor.scratch3 = walker;
}

}  // namespace

void closing_attacker_case(Actor& actor) {
    if (actor.state > ActorState::vulnerable) return;
    if (step_variant == 1) standing_closer(actor);
    if (step_variant == 2) walking_closer(actor);
    if (step_variant == 3) settled_closer(actor);
}

// Each script step reads what the earlier ones left, so one behaviour step
// can pass several of them.
void pacer_case(Actor& actor) {
    if (actor.anim == 16) actor.scratch2 = step_done;
    if (actor.scratch1 == 0.0f) pacer_links(actor);
    if (actor.scratch2 == step_linked && linked(actor.scratch1).hp <= 19) {
        set_actor_anim(actor, 2);
        actor.scratch2 = step_alarmed;
    }
    if (actor.scratch2 == step_alarmed && linked(actor.scratch1).hp <= 14) pacer_walks_off(actor);
    if (actor.scratch2 == step_walking && actor.x >= 7900) {
        set_actor_anim(actor, 1);
        actor.facing = Facing::left;
        actor.scratch2 = step_waiting;
    }
    if (actor.scratch2 == step_waiting && linked(actor.scratch3).state == ActorState::immune) {
        set_actor_anim(actor, 4);
        actor.scratch2 = step_done;
    }
}
