// The projectile pass: each listed projectile ages by one step, its motion
// case chooses the steps and the lifetime, and the common work turns, moves
// and expires it.
#include "behaviour/projectile_motion.h"

#include <cstddef>

#include "behaviour/projectile_pass.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

ProjectilePass projectile_pass{};

namespace {

constexpr float muzzle_length = 60;
constexpr std::int16_t muzzle_steps = 2;
// Impact animations in which a projectile keeps moving: the piercing shot's
// ground run and the boomerang's flight.
constexpr std::int16_t moving_impact_run = 17;
constexpr std::int16_t moving_impact_loop = 21;

void turn_step(const Actor& p) {
    float& h = projectile_pass.horizontal_step;
    if (p.motion < 0) h = -h;
    if (p.facing == Facing::left) h = -h;
}

float muzzle_offset(const Actor& p) {
    if (p.age > muzzle_steps) return 0;
    return p.facing == Facing::right ? muzzle_length : -muzzle_length;
}

// Counts the steps in which the move before this one was undone (by the
// block collision) or never happened.
void count_stuck_steps(Actor& p) {
    if (p.x == p.prev_x) {
        p.stuck_steps = p.stuck_steps + 1;
    } else {
        p.stuck_steps = 0;
    }
}

bool shows_impact(const Actor& p) { return p.anim == p.anim_defeat; }

void move(Actor& p) {
    if (shows_impact(p) && p.anim != moving_impact_run && p.anim != moving_impact_loop) return;
    p.x = p.x + projectile_pass.horizontal_step;
    p.y = p.y + projectile_pass.vertical_step;
}

// An impact animation is ended by its own frames, never by age.
void expire(Actor& p) {
    if (p.age > projectile_pass.lifetime && !shows_impact(p)) p.kind = ActorKind::free;
}

void common_work(Actor& p) {
    turn_step(p);
    projectile_pass.muzzle_offset = muzzle_offset(p);
    count_stuck_steps(p);
    p.prev_x = p.x - projectile_pass.muzzle_offset;
    p.prev_y = p.y;
    move(p);
    expire(p);
}

void step_projectile(Actor& p) {
    p.age = static_cast<std::int16_t>(p.age + 1);
    projectile_pass.horizontal_step = 0;
    projectile_pass.vertical_step = 0;
    if (MotionCase run = motion_case(p.motion)) run(p);
    common_work(p);
}

}  // namespace

void update_projectiles() {
    projectile_pass.horizontal_step = 0;
    projectile_pass.vertical_step = 0;
    projectile_pass.lifetime = 0;
    // The list was built at the start of the step: shots spawned by this
    // pass wait for the next one.
    for (std::size_t i = 1; i < active_projectiles.size() && active_projectiles[i] != 0; ++i) {
        step_projectile(rt_at(projectiles, rt_cint16(active_projectiles[i])));
    }
}
