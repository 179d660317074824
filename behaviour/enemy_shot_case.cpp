// Enemy shots (characters of kind 3): each step the variant's rule picks
// a forward and a vertical speed, which replace the velocity outright; a
// few variants move the shot directly, link to an evader, burst, or rain
// further shots.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "actors/actor_helpers.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/enemy_shot_rules.h"
#include "behaviour/kind_cases.h"

namespace {

// By ShotVariant (|Actor.variant|); 0 and unknown values stand still.
constexpr std::array<ShotRule, 19> shot_rules{{
    nullptr,                 // 0
    shot_straight,           // 1
    shot_falling_toward,     // 2
    shot_diagonal,           // 3
    shot_sinking,            // 4
    shot_random_diagonal,    // 5
    shot_aimed_slow,         // 6
    shot_rising,             // 7
    shot_rising_back,        // 8
    shot_fast,               // 9
    nullptr,                 // 10 still
    shot_orbit,              // 11
    shot_drift,              // 12
    shot_rain_riser,         // 13
    shot_aimed,              // 14
    shot_falling,            // 15
    shot_lob,                // 16
    shot_falling_scatter,    // 17
    shot_falling_forward,    // 18
}};

ShotRule rule_of(std::int16_t variant) {
    const int v = std::abs(static_cast<int>(variant));
    return static_cast<std::size_t>(v) < shot_rules.size() ? shot_rules[static_cast<std::size_t>(v)] : nullptr;
}

}  // namespace

void enemy_shot_case(Actor& actor) {
    ShotSpeeds speeds{0.0f, 0.0f};
    const ShotRule rule = rule_of(step_variant);
    if (rule != nullptr && rule(actor, speeds) == ShotFate::gone) return;
    // A negative variant mirrors the forward speed only.
    if (step_variant < 0) speeds.forward = -speeds.forward;
    set_actor_velocity(actor, speeds.forward, speeds.vertical);
}
