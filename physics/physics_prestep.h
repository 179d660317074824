#pragma once
// Saves positions and applies gravity and friction before input sets velocities.
void prestep_actor_physics();
