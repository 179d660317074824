// The full catcher (variant 3): watches the player's shots and arms,
// catches shots in its stance, closes in, winds up for a double attack 2,
// attacks with attack 3 or flies to the other side of the view.
#include <cmath>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/catcher_parts.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr std::size_t watched_projectiles = 10;  // the catch itself reaches slot 15
constexpr double watch_reach_x = 200;
constexpr double watch_reach_y = 140;
constexpr double arms_reach = 200;
constexpr double close_in_reach = 220;

// Travelling toward the catcher on the side it faces.
bool approaches_facing_side(const Actor& a, const Actor& p) {
    return (a.facing == Facing::left && p.x < a.x && p.x > p.prev_x) ||
           (a.facing == Facing::right && p.x > a.x && p.x < p.prev_x);
}

// Every watched slot is tested, also after a match.
void watch_projectiles(Actor& a) {
    for (std::size_t j = 1; j <= watched_projectiles; ++j) {
        const Actor& p = projectiles[j];
        if (p.kind > 0 && std::fabs(a.x - p.x) < watch_reach_x && std::fabs(a.y - p.y) < watch_reach_y &&
            approaches_facing_side(a, p)) {
            a.phase = CatcherPhase::catch_stance;
            a.phase_timer = 0;
        }
    }
}

bool an_arm_attacks() {
    const Actor& arm2 = characters[2];
    const Actor& arm3 = characters[3];
    return arm2.anim != arm2.anim_idle || arm3.anim != arm3.anim_idle;
}

// An arm attack near the catcher on its block: it turns at once, then
// winds up (after a pause of 30 steps) or flies off.
void answer_arms(Actor& a) {
    const Actor& player = characters[1];
    if (!(std::fabs(a.x - player.x) <= arms_reach && a.phase_timer >= 61 && a.standing_block != 0 &&
          an_arm_attacks())) {
        return;
    }
    actor_command(a, ActorCommand::face_player);
    a.phase = rt_cint16(pick_from_list("2,4,"));
    a.phase_timer = 0;
    if (a.phase == CatcherPhase::double_attack) a.phase_timer = -30;
}

void watch(Actor& a) {
    if (a.anim == CatcherAnim::idle) {
        queued_command = ActorCommand::face_player;
        watch_projectiles(a);
    }
    answer_arms(a);
}

void close_in(Actor& a) {
    const Actor& player = characters[1];
    if (std::fabs(a.x - player.x) > close_in_reach) {
        queued_command = ActorCommand::walk_toward_player;
        if (a.phase_timer >= 51) {
            a.phase = CatcherPhase::double_attack;
            a.phase_timer = 0;
        }
    } else {
        queued_command = ActorCommand::face_attack_1;
        a.phase_timer = -60;
        a.phase = CatcherPhase::watching;
    }
}

// Wind-up at t = 1, attack 2 aimed by height at t = 30, attack 2 with the
// other look at t = 60.
void double_attack(Actor& a) {
    const std::int16_t t = a.phase_timer;
    if (t == 1) queued_command = ActorCommand::special_1;
    if (t == 30) {
        aim_attack_2_at_player(a);
        queued_command = ActorCommand::attack_2;
    }
    if (t >= 60) {
        a.anim_attack2 = a.anim_attack2 == CatcherAnim::attack_2_low ? CatcherAnim::attack_2_high
                                                                      : CatcherAnim::attack_2_low;
        queued_command = ActorCommand::attack_2;
        a.phase = CatcherPhase::watching;
        a.phase_timer = 0;
    }
}

void attack_3(Actor& a) {
    queued_command = ActorCommand::face_attack_3;
    if (a.phase_timer >= 101) {
        a.phase = CatcherPhase::watching;
        a.phase_timer = 0;
    }
}

// The flight pose comes back whenever another animation of the set has
// replaced it; hurt, defeat and death are left alone.
void flight(Actor& a) {
    if (a.anim < CatcherAnim::defeat && a.anim != CatcherAnim::flight && a.anim != CatcherAnim::landing) {
        set_actor_anim(a, CatcherAnim::flight);
    }
    fly_catcher(a, FlightAim::far_side);
}

// The movement step catches shots while the stance shows; after 41 steps
// a random next phase, acted on from the next step.
void catch_stance(Actor& a) {
    if (a.anim != CatcherAnim::catch_stance) queued_command = ActorCommand::special_2;
    if (a.phase_timer >= 41) {
        const float draw = rt_rnd();
        a.phase = static_cast<std::int16_t>(rt_floor(draw * 4.0f));
        a.phase_timer = 0;
    }
}

}  // namespace

// A phase entered in one step is acted on in the same step when it comes
// later in this order.
void watcher_catcher(Actor& a) {
    if (a.phase == CatcherPhase::watching) watch(a);
    if (a.phase == CatcherPhase::closing_in) close_in(a);
    if (a.phase == CatcherPhase::double_attack) double_attack(a);
    if (a.phase == CatcherPhase::attack_3) attack_3(a);
    if (a.phase == CatcherPhase::flight) flight(a);
    if (a.phase == CatcherPhase::catch_stance) catch_stance(a);
}
