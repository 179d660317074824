// The fighting catchers (variants 1 and 2): walk in, attack 1 at close
// range, wind up for attack 2 when the fight lasts; the second also
// attacks with attack 3 and now and then flies to a random place.
#include <array>
#include <cmath>
#include <cstdint>

#include "actors/animation.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/catcher_parts.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

struct FighterRules {
    std::int16_t close_in_from;  // t for the attack 1 with the player near
    bool flies;                  // the 1-in-120 flight while 11 <= t <= 119
    bool may_attack_3;           // at t 122: attack 3 half of the time
    std::int16_t attack_2_at;
};

constexpr std::array<FighterRules, 2> fighter_rules{{
    {121, false, false, 121},
    {61, true, true, 81},
}};

constexpr float walk_beyond = 150;
constexpr float attack_within = 220;
constexpr std::int16_t long_fight = 122;

void start_flight(Actor& a) {
    a.phase_timer = 0;
    a.phase = CatcherPhase::flight;
    set_actor_anim(a, CatcherAnim::flight);
}

std::int16_t phase_after_long_fight(const FighterRules& rules) {
    if (!rules.may_attack_3) return CatcherPhase::double_attack;
    const float draw = rt_rnd();
    const auto attack_3_chosen = static_cast<std::int16_t>(rt_floor(draw * 2.0f));
    return static_cast<std::int16_t>(CatcherPhase::double_attack + attack_3_chosen);
}

// Only while idle or walking; in any other animation the phase waits.
void watch(Actor& a, const FighterRules& rules) {
    if (a.anim >= 3) return;
    if (player_distance_x > walk_beyond) queued_command = ActorCommand::walk_toward_player;
    if (player_distance_x < attack_within && a.phase_timer >= rules.close_in_from) {
        a.phase_timer = 0;
        a.phase = CatcherPhase::closing_in;
    }
    if (rules.flies && a.phase_timer >= 11 && a.phase_timer <= 119) {
        const float draw = rt_rnd();
        if (rt_floor(draw * 120.0f) == 90) start_flight(a);
    }
    if (a.phase_timer >= long_fight) {
        a.phase_timer = 0;
        a.phase = phase_after_long_fight(rules);
    }
}

// Replaces the walk queued in the same step, then pauses 60 steps.
void attack_1(Actor& a) {
    queued_command = ActorCommand::face_attack_1;
    a.phase_timer = -60;
    a.phase = CatcherPhase::watching;
}

// The wind-up is held (started again if it ends) until attack 2.
void wind_up(Actor& a, const FighterRules& rules) {
    if (a.anim != CatcherAnim::wind_up) queued_command = ActorCommand::special_1;
    if (a.phase_timer >= rules.attack_2_at) {
        aim_attack_2_at_player(a);
        queued_command = ActorCommand::attack_2;
        a.phase = CatcherPhase::watching;
        a.phase_timer = 0;
    }
}

void attack_3(Actor& a) {
    queued_command = ActorCommand::face_attack_3;
    a.phase = CatcherPhase::watching;
    a.phase_timer = 0;
}

}  // namespace

void fighter_catcher(Actor& a, std::int16_t variant) {
    const FighterRules& rules = fighter_rules[static_cast<std::size_t>(variant - 1)];
    if (a.phase == CatcherPhase::watching) watch(a, rules);
    if (a.phase == CatcherPhase::closing_in) attack_1(a);
    if (a.phase == CatcherPhase::double_attack) wind_up(a, rules);
    if (rules.may_attack_3 && a.phase == CatcherPhase::attack_3) attack_3(a);
    if (rules.flies && a.phase == CatcherPhase::flight) fly_catcher(a, FlightAim::anywhere);
}
