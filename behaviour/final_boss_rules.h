#pragma once
// The final boss of stage 1 (StageBossVariant::final_boss): debris,
// descent, patrol, keeping away from the player, timed attack phases and
// the fall after its defeat.
#include "actors/actor.h"

void final_boss(Actor& boss);
