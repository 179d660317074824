#pragma once
// Animation numbers that more than one subsystem tests or starts, by kind,
// and the stage boss's variants. Numbers one file alone uses are named there.
#include <cstdint>

// The projectile catcher's sprite set. Its behaviour starts them; the
// movement step lands it from 7 and 12 and catches in 8.
struct CatcherAnim {
    enum : std::int16_t {
        idle = 1,
        walk = 2,
        wind_up = 4,
        attack_2_low = 5,
        attack_2_high = 6,  // also the rising pose of the leaving catcher
        flight = 7,
        catch_stance = 8,
        attack_3 = 9,
        landing = 10,
        jump = 11,
        airborne = 12,
        defeat = 14,
        death = 15,
    };
};

// The player's projectiles: the factory's default impact, the piercing
// shot's fall and ground run (which the block collision treats apart), and
// the thrown boomerang its arm waits for.
struct ProjectileAnim {
    enum : std::int16_t {
        burst = 5,
        piercing_fall = 15,
        piercing_run = 17,
        boomerang = 21,
    };
};

// The boomerang arm's cycle, which the thrown boomerang follows.
struct BoomerangArmAnim {
    enum : std::int16_t {
        holding = 35,
        throwing = 36,
        empty_handed = 37,
        recall = 38,
    };
};

// The stage boss's sprite set, as the mid-stage boss shows it. The stage
// script walks it in, sends it on with the lunge, stops it in idle and
// starts the leap that the movement step lifts; its behaviour waits in
// idle for the player, lunges, and ends a charge in idle.
struct StageBossAnim {
    enum : std::int16_t {
        walk = 1,
        lunge = 2,
        idle = 3,
        leap = 4,
    };
};

// The stage boss's variant (its spawn parameter): the stage script makes
// the waiting mid-stage boss and the final boss, the movement step turns
// the waiting boss into the ground fighter once its leap falls.
struct StageBossVariant {
    enum : std::int16_t {
        waiting = 1,
        ground_fighter = 2,
        final_boss = 3,
    };
};
