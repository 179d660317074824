#pragma once
// The dodging fighters watch the player's first fifteen projectile slots
// for a shot that is on their level and coming at them.
#include <cstdint>

#include "actors/actor.h"

// The first projectile slot 1..15 in use whose approach_distance to `actor`
// is below `within`; 0 when there is none. Later slots are never watched.
std::int16_t first_approaching_projectile(const Actor& actor, float within);
