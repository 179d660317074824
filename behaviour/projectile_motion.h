#pragma once
// Moves the player's projectiles and the simple objects and ends them when their time runs out.
void update_projectiles();
