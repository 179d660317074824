#pragma once
// The player's two arm actors (characters 2 and 3) and the owned-arms list
// (GameRecord.arm_list, "+n+" marks of arm types).
#include <cstdint>

// An arm actor's rest animation in sprite set 2; its attack animation is
// the id + 1. Also what an enemy's Actor.arm_id hands over.
using ArmId = std::int16_t;
// The kind of arm, 1..25, counted on the player's screens; 0 = none.
using ArmType = std::int16_t;

inline constexpr ArmType arm_type_count = 25;

// The type of an id, tested on the unrounded id: (id + 1) / 2 for 1..20,
// one less for 21..36, two less for 37..46, id / 2 - 2 for 48..54, else 0.
// Exact division, so an even id below 47 gives a half type (2 gives 1.5).
float arm_type_of_id(float id);

// Puts arm `id` on arm actor `slot` (2, or 3 for any other value): records
// its type in the owned-arms list and the game record, resets the actor's
// box, layer, power and charge steps, starts its rest animation and adds
// the type's gauge bonus (the gauge stops at 600, with no lower bound).
// The actor's kind is not checked.
void equip_arm(float slot, float id);
