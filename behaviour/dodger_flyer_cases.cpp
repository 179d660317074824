// Dodgers keep facing the player and attack on timers; the walking variant
// also hops aside from the player's shots. Sine flyers take a station near
// the top of the view, bob and attack there, then climb away.
#include <cmath>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "actors/spawn_character.h"
#include "behaviour/actor_command.h"
#include "behaviour/approaching_projectile.h"
#include "behaviour/behaviour_helpers.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "shell/shared_state.h"

namespace {

constexpr float dodge_range = 110.0f;
constexpr float dodge_anim = 12;
constexpr double degrees_to_radians = 0.0174532925199433;

bool faces_player(const Actor& actor) { return is_facing_toward(actor, characters[1]); }

// The base look names walk slot 1000, which is no animation: such a
// dodger just does not walk.
void start_walk(Actor& actor) {
    if (actor.anim_walk >= 0 && actor.anim_walk < anim_per_set) set_actor_anim(actor, actor.anim_walk);
}

// Turns to the player; after 201 steps (301 after an attack) attacks as
// soon as the player is within 400 px.
void turning_dodger(Actor& actor) {
    std::int16_t& t = actor.phase_timer;
    if (!faces_player(actor)) queued_command = ActorCommand::turn_around;
    if (actor.phase == 0 && t >= 201) {
        actor.phase = 1;
        t = 0;
    }
    if (actor.phase == 1 && horizontal_band <= 3) {
        queued_command = ActorCommand::face_attack_1;
        actor.phase = 0;
        t = -100;
    }
}

// Phase 0: turning, walking up to a close player and dodging shots while
// idle; exactly at t = 200 it gets ready to attack.
void dodger_waits(Actor& actor) {
    std::int16_t& t = actor.phase_timer;
    if (!faces_player(actor)) queued_command = ActorCommand::turn_around;
    if (t == 200) {
        actor.phase = 1;
        t = 0;
    }
    if (horizontal_band == 1 && position_code >= 100 && actor.anim == actor.anim_idle) start_walk(actor);
    if (actor.anim == actor.anim_idle && first_approaching_projectile(actor, dodge_range) != 0) {
        set_actor_anim(actor, dodge_anim);
    }
}

// Phase 1: the attack by height and distance, at once when the player is
// within 240 px, else after 151 steps.
void dodger_attacks(Actor& actor) {
    std::int16_t& t = actor.phase_timer;
    if (!(t >= 151 || horizontal_band <= 2)) return;
    if (std::fabs(position_code) < 100) {
        queued_command = horizontal_band == 2 ? ActorCommand::face_attack_1 : ActorCommand::face_attack_2;
    } else {
        queued_command = ActorCommand::face_attack_3;
    }
    t = 0;
    actor.phase = 0;
}

void walking_dodger(Actor& actor) {
    if (actor.phase == 0) dodger_waits(actor);
    if (actor.phase == 1) dodger_attacks(actor);
}

// Chosen in the flyer's first step from that step's view: 200 px below the
// view top, 150 px inside the view edge behind it.
void choose_station(Actor& actor) {
    if (actor.scratch1 == 0.0f) actor.scratch1 = camera.top + 200.0f;
    if (actor.scratch2 == 0.0f) {
        actor.scratch2 = actor.facing == Facing::right ? camera.left + 150.0f : camera.right - 150.0f;
    }
}

void flyer_approaches(Actor& actor) {
    bool moved = false;
    if (std::fabs(actor.x - actor.scratch2) > 20) {
        step_toward(actor.x, actor.scratch2, 4);
        moved = true;
    }
    if (std::fabs(actor.y - actor.scratch1) > 20) {
        step_toward(actor.y, actor.scratch1, 4);
        moved = true;
    }
    if (actor.phase_timer < 100) actor.y = actor.y + 2;
    if (!moved) {
        actor.phase = 1;
        actor.phase_timer = 0;
    }
}

bool flyer_inside_station_edge(const Actor& actor) {
    return (actor.facing == Facing::right && actor.x > camera.left + 150.0f) ||
           (actor.facing == Facing::left && actor.x < camera.right - 150.0f);
}

// Bobs on a sine of 2t degrees, backs off toward the view edge behind it,
// attacks every 80 steps and leaves after 601.
void flyer_holds_station(Actor& actor) {
    std::int16_t& t = actor.phase_timer;
    actor.y = actor.y + std::sin(static_cast<double>(2 * t) * degrees_to_radians);
    float speed = flyer_inside_station_edge(actor) ? -190.0f : 0.0f;
    set_forward_speed(actor, speed);
    if (t >= 601) {
        actor.phase = 2;
        t = 0;
    }
    if (actor.anim != actor.anim_attack1 && is_multiple(t, 80) == 1.0f) set_actor_anim(actor, actor.anim_attack1);
}

void flyer_leaves(Actor& actor) {
    actor.vy = -actor.phase_timer;
    if (is_actor_in_view(actor) != 1.0f) actor.kind = 0;
}

}  // namespace

void dodger_case(Actor& actor) {
    if (actor.state >= ActorState::knocked_down) return;
    if (step_variant == 1) turning_dodger(actor);
    if (step_variant == 2) walking_dodger(actor);
}

void sine_flyer_case(Actor& actor) {
    if (actor.state == ActorState::immune && actor.y > camera.bottom + 200.0f) {
        spawn_character(ActorKind::prop, static_cast<float>(actor.x), static_cast<float>(actor.y), actor.facing, 4,
                        1);
        actor.kind = 0;
    }
    if (actor.state >= ActorState::immune) return;
    choose_station(actor);
    if (step_variant != 1) return;
    if (actor.phase == 0) flyer_approaches(actor);
    if (actor.phase == 1) flyer_holds_station(actor);
    if (actor.phase == 2) flyer_leaves(actor);
}
