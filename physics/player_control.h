#pragma once
// The player in play mode: walking, jumping (late and held jumps) and the
// attacks of the two arms and the player's own two attacks. Only velocities,
// flags and animations are set here; physics and motion act on them.
#include "physics/player_input.h"

void control_player(const ControlValues& values);
