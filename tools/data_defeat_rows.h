#pragma once
// How a beaten enemy goes down, in the shape the hit resolution expects of
// its defeat and death animations (Actor.anim_defeat, Actor.anim_death):
//
// - defeat: state 8 (knocked down) from its first frame. Projectiles pass
//   over it, and while it lies the player's arm-taking attacks (player
//   animations 5 and 6) reach its hurt box, start its death and take its
//   arm. It carries no block ("c81"): combat frees a carried block as the
//   defeat starts, and a new one would outlive the enemy. After lying a
//   while it goes on into its death.
// - death: state 9 (immune) from its first frame, never reached by the
//   player side again, then a frame of state 10 that removes it.
//
// A kind whose defeat and death ids are the same gets the death row only,
// and its arm cannot be taken. Kinds whose behaviour asks other states of
// their defeat (the stage boss, the waypoint attacker's third look) write
// their own rows.
#include <cstdint>
#include <vector>

#include "tools/data_anim_rows.h"

inline constexpr double defeat_lying_seconds = 2.5;

// Adds the rows of sprite set `set` drawn from its own sheet; the hurt box
// of the lying enemy comes from the look's frame size.
void add_defeat_rows(std::vector<AnimRow>& rows, std::int16_t set, std::int16_t defeat, std::int16_t death);
