#pragma once
// Closes the previous logic step and opens this one, second in every step:
// per listed character the stuck counter, the step's start position (the
// origin of the swept block test), the ride on its standing block, gravity,
// resting, the speed clamps, ground friction and getting up after a
// knock-down; then every block slot starts a new step (prev = position,
// step deltas 0). Projectiles and simple objects are not touched.
void prestep_actor_physics();
