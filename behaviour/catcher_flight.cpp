// The catcher's relocation flight: straight across at 7 px per step on
// each axis, gravity cancelled while the height is corrected, facing the
// player all the way.
#include <cmath>

#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/catcher_parts.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr double flight_step = 7;
// An axis within 10 px of its target counts as arrived and is no longer stepped.
constexpr double arrived = 10;

float choose_target_x(const Actor& a, FlightAim aim) {
    if (aim == FlightAim::far_side) {
        // For example, with camera.left 1000 and x 1600 (past the 1480 midpoint) the target is
        // 1200; otherwise it is 200 px inside the right edge.
        return a.x > camera.left + 480.0f ? camera.left + 200.0f : camera.right - 200.0f;
    }
    const float draw = rt_rnd();
    return camera.left + 80.0f + static_cast<float>(rt_floor(draw * 800.0f));
}

float choose_target_y() {
    const float draw = rt_rnd();
    return camera.top + 100.0f + static_cast<float>(rt_floor(draw * 220.0f));
}

void land(Actor& a) {
    set_actor_anim(a, CatcherAnim::landing);
    a.phase = CatcherPhase::watching;
    a.phase_timer = 0;
    a.scratch1 = 0;
    a.scratch2 = 0;
}

}  // namespace

void fly_catcher(Actor& a, FlightAim aim) {
    // Targets persist in scratch1 and scratch2 across steps, and 0 marks one as not yet chosen.
    if (a.scratch1 == 0.0f) a.scratch1 = choose_target_x(a, aim);
    if (a.scratch2 == 0.0f) a.scratch2 = choose_target_y();
    bool moving = false;
    if (std::fabs(a.x - a.scratch1) > arrived) {
        step_toward(a.x, a.scratch1, flight_step);
        moving = true;
    }
    if (std::fabs(a.y - a.scratch2) > arrived) {
        step_toward(a.y, a.scratch2, flight_step);
        // Vertical speed is cleared only while y is still being corrected.
        a.vy = 0;
    }
    // Only horizontal movement decides landing, so y may still be off when it lands.
    if (moving) {
        queued_command = ActorCommand::face_player;
    } else {
        // Landing clears scratch1 and scratch2, so the next flight picks fresh targets.
        land(a);
    }
}

void aim_attack_2_at_player(Actor& a) {
    a.anim_attack2 = std::fabs(position_code) > 999.0f ? CatcherAnim::attack_2_high : CatcherAnim::attack_2_low;
}
