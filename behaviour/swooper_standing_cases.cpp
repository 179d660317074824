// Swoopers: a timed swoop that darts back and forth and leaves, a zone
// guard, and a gliding pass that climbs away. Standing attackers never move
// by themselves and attack on a fixed rhythm by the player's distance.
#include <cmath>
#include <cstdint>

#include "actors/animation.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_helpers.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "platform/rt_number.h"

namespace {

// Every row whose range holds t acts, in this order.
void timed_swoop(Actor& actor) {
    std::int16_t t = actor.phase_timer;
    if (t <= 60) actor.y = actor.y + 3;
    if (t >= 31 && t <= 90) {
        float back = -240.0f;
        set_forward_speed(actor, back);
    }
    if (t >= 91 && t <= 120) {
        float forward = 240.0f;
        set_forward_speed(actor, forward);
    }
    if (t == 121 && actor.anim == 1) set_actor_anim(actor, actor.anim_attack1);
    if (t >= 122 && t <= 240) {
        float dart = static_cast<float>(3 * t);
        set_forward_speed(actor, dart);
    }
    if (t == 241) actor.kind = 0;
}

// Same feet height and within 240 px, or within 80 px with its feet up to
// 200 px below the player's.
bool player_in_zone() {
    float code = std::fabs(position_code);
    return horizontal_band <= 2 && code >= 100 && code <= 1000;
}

// An attack still in its first 8 frames is broken off once the player
// leaves the zone; from frame 9 on it plays out.
void zone_guard(Actor& actor) {
    if (player_in_zone()) {
        if (actor.anim == actor.anim_idle) queued_command = ActorCommand::attack_2;
    } else if (actor.anim == actor.anim_attack2 && actor.frame <= 8) {
        set_actor_anim(actor, actor.anim_idle);
    }
}

// First matching row of t only.
void gliding_pass(Actor& actor) {
    actor.layer = 1;
    if (actor.anim == 1 && player_distance_x <= 200) queued_command = ActorCommand::attack_1;
    float glide = 300.0f;
    set_forward_speed(actor, glide);
    std::int16_t t = actor.phase_timer;
    if (t <= 100) {
        actor.y = actor.y + 400.0f / static_cast<float>(3 * t + 100);
    } else if (t >= 200 && t <= 399) {
        actor.vy = -t;
    } else if (t >= 400) {
        actor.kind = 0;
    }
}

// Variant 1: attack 1 near (band 0..2), else attack 2, resting 100 or 200
// steps longer after it. Variant 2: attack 1 very near (band 0..1), else 3.
void standing_attack(Actor& actor) {
    float attack = 0;
    if (step_variant == 1) {
        attack = horizontal_band <= 2 ? ActorCommand::attack_1 : ActorCommand::attack_2;
        queued_command = attack;
        actor.phase_timer = rt_cint16((attack - 14.0f) * -100.0f);
    } else {
        attack = horizontal_band <= 1 ? ActorCommand::attack_1 : ActorCommand::attack_3;
        queued_command = attack;
        actor.phase_timer = 0;
    }
    actor.phase = 0;
}

}  // namespace

void swooper_case(Actor& actor) {
    if (step_variant == 1) timed_swoop(actor);
    if (step_variant == 2) zone_guard(actor);
    if (step_variant == 3) gliding_pass(actor);
}

void standing_attacker_case(Actor& actor) {
    if (step_variant != 1 && step_variant != 2) return;
    if (actor.phase == 0 && actor.phase_timer > 120) {
        actor.phase_timer = 0;
        actor.phase = 1;
    }
    if (actor.phase == 1 && actor.anim == actor.anim_idle) standing_attack(actor);
}
