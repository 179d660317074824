#pragma once
// Moves the player's projectiles by a step of pixels per logic step, chosen
// every step by each projectile's motion, and ends those that outlive their
// lifetime. Once per logic step, after the scene director and before the
// movement of the characters.
#include <cstdint>

// Actor.motion of a projectile. Its absolute value selects the motion; a
// negative value reverses the horizontal step.
struct ProjectileMotion {
    enum : std::int16_t {
        straight_15 = 1,
        straight_20 = 2,
        arc = 3,
        straight_25 = 4,
        homing = 5,
        rise = 6,
        dive = 7,
        piercing = 8,
        boomerang = 9,
        drift = 10,
        scatter_homing = 11,
        rain = 12,
        fall = 13,
        random_lob = 14,
        spread = 15,
        straight_30 = 16,
    };
};

void update_projectiles();
