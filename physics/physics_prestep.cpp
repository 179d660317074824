#include "physics/physics_prestep.h"

#include <cmath>

#include "actors/animation.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t airborne_limit = -7;  // below it the standing block is forgotten
constexpr double gravity_gate = 800;
constexpr double fall_clamp = 900;
constexpr double rise_clamp = -600;
constexpr double friction_floor = 10;
constexpr double get_up_delay = 2;

// Speeds that round to 0 (ties to even, so 0.5 does) count as standing still.
bool counts_as_zero(double speed) { return rt_round(speed) == 0; }

// Gravity pulls in states 0..3, 8 and 9 only.
bool falls(std::int16_t state) {
    return state < 4 || state == ActorState::knocked_down || state == ActorState::immune;
}

void count_stuck_step(Actor& a) {
    if (a.x == a.prev_x && !counts_as_zero(a.vx)) {
        a.stuck_steps = a.stuck_steps + 1;
    } else {
        a.stuck_steps = 0;
    }
}

// After the start position is taken, so block collision does not see the
// ride as the actor's own motion.
void ride_standing_block(Actor& a) {
    if (a.ground_counter < airborne_limit) a.standing_block = 0;
    if (a.standing_block == 0) return;
    const Block& b = rt_at(blocks, a.standing_block);
    a.x = a.x + b.step_dx;
    a.y = a.y + b.step_dy;
}

void apply_vertical_forces(Actor& a) {
    if (a.vy < gravity_gate && falls(a.state)) a.vy = a.vy + gravity * step_dt;
    if (a.ground_counter == 1) {
        a.vy = 0;
        if (a.anim == a.anim_settle) set_actor_anim(a, a.anim_idle);
    }
    if (a.vy > fall_clamp) a.vy = fall_clamp;
    if (a.vy < rise_clamp) a.vy = rise_clamp;
}

// Not while rising, not in states 12 and up, not during a frame that moves
// the actor itself.
void apply_ground_friction(Actor& a) {
    if (counts_as_zero(a.vx) || a.ground_counter < airborne_limit || a.vy < 0 || a.state > 11 ||
        a.frame_has_move != 0) {
        return;
    }
    a.vx = a.vx * static_cast<double>(ground_friction);
    if (std::fabs(a.vx) < friction_floor) a.vx = 0;
}

void get_up_after_knock_down(Actor& a) {
    if (a.state != ActorState::knocked_down && a.state != ActorState::knocked_down_floating) return;
    if (game_clock - a.anim_start > get_up_delay) set_actor_anim(a, a.anim_death);
}

void prestep_character(Actor& a) {
    count_stuck_step(a);
    a.prev_x = a.x;
    a.prev_y = a.y;
    ride_standing_block(a);
    apply_vertical_forces(a);
    apply_ground_friction(a);
    get_up_after_knock_down(a);
}

}  // namespace

// List entries are whole slot numbers: the cast is exact.
void prestep_actor_physics() {
    for (std::size_t k = 1; active_characters[k] != 0; ++k) {
        Actor& a = rt_at(characters, static_cast<std::int64_t>(active_characters[k]));
        if (a.kind != 0) prestep_character(a);
    }
    for (std::size_t b = 1; b < pool_slots; ++b) {
        Block& block = blocks[b];
        block.prev_x = block.x;
        block.prev_y = block.y;
        block.step_dx = 0;
        block.step_dy = 0;
    }
}
