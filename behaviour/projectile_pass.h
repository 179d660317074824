#pragma once
// The working values of one projectile pass and the motion cases that set
// them. A case reads and writes its own projectile and leaves the steps and
// the lifetime here; the common work of update_projectiles then turns,
// moves and expires the projectile.
#include <cstdint>

#include "actors/actor.h"
#include "behaviour/random_draw.h"

struct ProjectilePass {
    // Pixels per logic step, vertical positive downward; 0 for each
    // projectile before its case runs.
    float horizontal_step;
    float vertical_step;
    // Steps the projectile may live. Set to 0 only once per pass: a case
    // that sets none (the boomerang, motions outside 1..16) leaves the value
    // of the projectile before it.
    float lifetime;
    // 60 px toward the back while the projectile is young, so the block
    // collision sweeps from behind the muzzle.
    float muzzle_offset;
};

extern ProjectilePass projectile_pass;


using MotionCase = void (*)(Actor& projectile);

// The case of |motion|, or nullptr outside 1..16.
MotionCase motion_case(std::int16_t motion);

// projectile_straight.cpp: fixed steps (straight, rise, dive, fall) and
// the spread's settled slope.
void straight_motion(Actor& p);
void spread_motion(Actor& p);

// projectile_arc.cpp
void arc_motion(Actor& p);
void random_lob_motion(Actor& p);

// projectile_homing.cpp
void homing_motion(Actor& p);
void scatter_homing_motion(Actor& p);

// projectile_piercing.cpp
void piercing_motion(Actor& p);

// projectile_boomerang.cpp
void boomerang_motion(Actor& p);

// projectile_drift_rain.cpp
void drift_motion(Actor& p);
void rain_motion(Actor& p);
