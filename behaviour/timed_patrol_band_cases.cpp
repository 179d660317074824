// Three enemies with one timed attack cycle each: the timed attacker walks
// at the player and strikes when near; the block patrollers walk their
// block toward a point of the view and strike on a rhythm; the band
// attacker stands and strikes at the player within 500 px.
#include <cmath>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t first_down_state = 8;
constexpr std::int16_t first_attack_anim = 3;  // below it: idle or walking
constexpr std::int16_t waiting = 0;
constexpr std::int16_t ready_to_attack = 1;

// |position_code| of 999 or more: the player's feet are higher than the
// actor's (a code of 0, in a gap between the bands, reads as level).
bool player_stands_higher() { return !(std::fabs(position_code) < 999.0f); }

void start_attack_wait(Actor& a) {
    a.phase = ready_to_attack;
    a.phase_timer = 0;
}

void end_attack(Actor& a) {
    a.phase = waiting;
    a.phase_timer = 0;
}

// Block patroller of variant 2: keeps 150 px inside the view's right edge,
// attacking every 200 steps wherever it is.
void patrol_right_side(Actor& a) {
    a.layer = 1;
    const float post = camera.right - 150.0f;
    if (std::fabs(a.x - post) > 50 && a.anim < first_attack_anim) {
        queued_command = ActorCommand::patrol_block;
        step_toward(a.x, post, 6);
    }
    if (a.phase_timer >= 200) {
        queued_command = ActorCommand::attack_1;
        a.phase_timer = 0;
    }
}

// Block patroller of variant 1: walks toward the view's centre until
// within 300 px of it, then stands and attacks 101 steps later.
void patrol_to_centre(Actor& a) {
    if (a.phase == waiting) {
        const float centre = camera.left + 480.0f;
        if (std::fabs(a.x - centre) > 300) {
            if (a.anim < first_attack_anim) {
                queued_command = ActorCommand::patrol_block;
                step_toward(a.x, centre, 2);
            }
        } else {
            start_attack_wait(a);
        }
    }
    if (a.phase == ready_to_attack && a.phase_timer >= 101) {
        queued_command = ActorCommand::attack_1;
        end_attack(a);
    }
}

}  // namespace

void timed_attacker_case(Actor& a) {
    if (a.state >= first_down_state || step_variant != 1) return;
    if (a.phase == waiting && a.anim < first_attack_anim) {
        if (player_distance_x >= 200) queued_command = ActorCommand::walk_toward_player;
        if (player_distance_x < 200 && a.phase_timer >= 101) start_attack_wait(a);
    }
    if (a.phase == ready_to_attack) {
        queued_command = player_stands_higher() ? ActorCommand::attack_2 : ActorCommand::attack_1;
        end_attack(a);
    }
}

void block_patroller_case(Actor& a) {
    if (a.state == ActorState::immune) a.layer = 1;
    if (a.state >= first_down_state) return;
    if (step_variant == 2) patrol_right_side(a);
    if (step_variant == 1) patrol_to_centre(a);
}

// No state test: in any state it may queue, and the command itself does
// nothing for an actor that is not free.
void band_attacker_case(Actor& a) {
    if (step_variant != 1 || a.phase != waiting) return;
    if (a.phase_timer >= 201 && a.anim == 1 && player_distance_x < 500) {
        queued_command = player_distance_x < 150 ? ActorCommand::face_attack_1 : ActorCommand::face_attack_2;
        a.phase_timer = 0;
    }
}
