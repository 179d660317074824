// Hover attackers (three ways of flying and attacking) and position
// reactors (one of four animations by where the player stands).
#include <cmath>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_helpers.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr double degrees_to_radians = 0.0174532925199433;

// Attacks every 400 steps while in view; the timer runs outside the view
// too, so a late arrival attacks at once.
void rhythm_attacker(Actor& hover) {
    if (is_actor_in_view(hover) == 1.0f && hover.phase_timer >= 400) {
        queued_command = ActorCommand::attack_1;
        hover.phase_timer = 0;
    }
}

// Faces the middle of the view; phase 0 matches the height of the player's
// feet, phase 1 bobs on a sine for 200 steps with one attack at step 50.
void height_matcher(Actor& hover) {
    const Actor& player = characters[1];
    hover.facing = hover.x <= camera.right - 480.0f ? Facing::right : Facing::left;
    if (hover.phase == 0) {
        step_toward(hover.y, player.y, 5.0);
        if (rt_abs_double(hover.y - player.y) <= 5.0) {
            hover.phase = 1;
            hover.phase_timer = 0;
        }
    }
    if (hover.phase == 1) {
        hover.y = hover.y + std::sin(4 * hover.phase_timer * degrees_to_radians);
        if (hover.phase_timer == 50) queued_command = ActorCommand::attack_2;
        if (hover.phase_timer == 200) {
            hover.phase = 0;
            hover.phase_timer = 0;
        }
    }
}

// Flies straight ahead and leaves after 300 steps; well inside the view
// its look 5 attacks one step in forty on average. The draw is made in
// every step, wherever the flyer is, so the sequence of draws does not
// depend on its path.
void straight_flyer(Actor& hover) {
    float speed = 300.0f;
    set_forward_speed(hover, speed);
    const float r = rt_rnd();
    const bool inside = camera.left + 200.0f < hover.x && hover.x < camera.right - 200.0f;
    if (hover.anim == 5 && inside && rt_floor(r * 40.0f) == 20.0) queued_command = ActorCommand::attack_3;
    if (hover.phase_timer == 300) hover.kind = 0;
}

}  // namespace

void hover_attacker_case(Actor& actor) {
    if (actor.state >= ActorState::knocked_down) return;
    switch (step_variant) {
        case 1: rhythm_attacker(actor); break;
        case 2: height_matcher(actor); break;
        case 3: straight_flyer(actor); break;
        default: break;
    }
}

void position_reactor_case(Actor& actor) {
    if (step_variant != 1) return;
    if (actor.anim != actor.anim_idle || actor.phase_timer < 51) return;
    const bool facing_player = is_facing_toward(actor, characters[1]);
    // Below 1000: level with or above the player, or in a band gap.
    if (position_code < 1000.0f) {
        set_actor_anim(actor, facing_player ? 3 : 5);
    } else {
        set_actor_anim(actor, facing_player ? 4 : 6);
    }
    actor.phase_timer = -100;
}
