#pragma once
// Projectiles on the headless backend: a player's shot made by the game's
// own spawn, and whole projectile passes, each over the list rebuilt as
// every logic step does. No frame scripts unless a test writes them, so a
// projectile keeps the animation it was given.
#include <gtest/gtest.h>

#include <cstdint>

#include "actors/actor.h"
#include "actors/spawn_projectile.h"
#include "behaviour/projectile_motion.h"
#include "behaviour_fixture.h"
#include "physics/active_lists.h"
#include "shell/shared_state.h"

// The shot in the first free slot (slot 1 in an empty pool), or slot 0
// when the pool is full.
inline Actor& fire(std::int16_t motion, std::int16_t facing, float x, float y, float anim = 8) {
    std::size_t slot = 1;
    while (slot < 100 && projectiles[slot].kind != 0) ++slot;
    spawn_projectile(ActorKind::shot, x, y, facing, anim, motion, SpawnPool::projectile);
    return projectiles[slot < 100 ? slot : 0];
}

inline void run_projectile_steps(int steps) {
    for (int i = 0; i < steps; ++i) {
        build_active_lists();
        update_projectiles();
    }
}

// Step y of the last move; the move is the last thing a pass does to y.
inline double last_dy(const Actor& p) { return p.y - p.prev_y; }
