// The behaviour pass: for every listed character, where it stands relative
// to the player, its phase timer, its kind's case and the command the case
// queued.
#include "behaviour/actor_behaviour.h"

#include <cmath>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

BehaviourPass behaviour_pass;

namespace {

// The first decimal digit of |code|. Codes are a digit times a power of
// ten, so each division by ten is exact.
float leading_digit(float code) {
    float a = std::fabs(code);
    while (a >= 10.0f) a = a / 10.0f;
    return std::floor(a);
}

void compute_actor_values(const Actor& actor) {
    const Actor& player = characters[1];
    position_code = relative_position_code(static_cast<float>(actor.x), static_cast<float>(actor.y),
                                           static_cast<float>(player.x), static_cast<float>(player.y));
    horizontal_band = leading_digit(position_code);
    player_distance_x = static_cast<float>(std::fabs(actor.x - player.x));
    step_variant = actor.variant;
}

// 16-bit wrap: 32767 steps on to -32768.
std::int16_t next_timer(std::int16_t timer) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint16_t>(timer) + 1u));
}

}  // namespace

void update_actor_behaviour() { update_actor_behaviour(kind_case); }

void update_actor_behaviour(KindCase (*case_of)(std::int16_t kind)) {
    behaviour_pass = BehaviourPass{};
    for (std::size_t position = 1; position < active_characters.size() && active_characters[position] != 0.0f;
         ++position) {
        Actor& actor = rt_at(characters, rt_cint64(active_characters[position]));
        compute_actor_values(actor);
        actor.phase_timer = next_timer(actor.phase_timer);
        if (KindCase run_case = case_of(actor.kind)) run_case(actor);
        if (behaviour_pass.end_pass) return;
        // An actor its own case removed takes no command.
        if (queued_command != 0.0f && actor.kind != 0) actor_command(actor, queued_command);
        queued_command = 0.0f;
    }
}
