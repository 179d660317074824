// The waypoint attacker: holds a place set by the view or the player,
// stepping there a few pixels per logic step, and attacks on a fixed
// rhythm. Each of its three looks (the spawn variant) has its own place
// and attack; the defeated third look is dropped once it has fallen well
// below the view.
#include <array>
#include <cmath>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t first_down_state = 8;
constexpr std::int16_t attack_at = 201;
constexpr std::int16_t pause_after_attack = -200;  // variants 1 and 2
constexpr std::int16_t third_look_defeat = 11;
constexpr float fallen_below_view = 200;

// Just inside the right edge, rising toward the player's head and then
// sinking below its feet before each attack.
void right_edge_look(Actor& a) {
    const Actor& player = characters[1];
    const std::int16_t t = a.phase_timer;
    if (a.x > camera.right - 50.0f) a.vx = 0;
    const float post = camera.right - 150.0f;
    if (std::fabs(a.x - post) > 10 && a.vx == 0) step_toward(a.x, post, 2);
    if (t >= 1 && t <= 99) step_toward(a.y, player.y - 60, 2);
    if (t >= 101) step_toward(a.y, player.y + 100, 2);
    if (t >= attack_at) {
        queued_command = ActorCommand::attack_1;
        a.phase_timer = pause_after_attack;
    }
}

// A fall ends low in the view; the actor holds 355 px below the view top
// and follows the player sideways between attacks.
void low_follower_look(Actor& a) {
    const Actor& player = characters[1];
    const std::int16_t t = a.phase_timer;
    if (a.vy > 0 && a.y > camera.top + 400.0f) a.vy = 0;
    if (a.y < camera.top + 350.0f || a.y > camera.top + 360.0f) step_toward(a.y, camera.top + 355.0f, 3);
    if (t >= 1 && t <= 199) step_toward(a.x, player.x, 2);
    if (t >= attack_at) {
        queued_command = ActorCommand::attack_2;
        a.phase_timer = pause_after_attack;
    }
}

// The view's centre, never higher than 330 px below its top.
void centre_look(Actor& a) {
    if (a.y < camera.top + 330.0f) step_toward(a.y, camera.top + 335.0f, 3);
    const float centre = camera.left + 480.0f;
    if (std::fabs(a.x - centre) >= 5) step_toward(a.x, centre, 2);
    if (a.phase_timer >= attack_at) {
        queued_command = ActorCommand::attack_3;
        a.phase_timer = 0;
    }
}

using LookRule = void (*)(Actor&);
constexpr std::array<LookRule, 3> look_rules{right_edge_look, low_follower_look, centre_look};

}  // namespace

void waypoint_attacker_case(Actor& a) {
    const std::int16_t variant = step_variant;
    if (a.state < first_down_state && a.phase == 0 && variant >= 1 && variant <= 3) {
        look_rules[static_cast<std::size_t>(variant - 1)](a);
    }
    if (a.anim == third_look_defeat && a.y > camera.bottom + fallen_below_view) a.kind = ActorKind::free;
}
