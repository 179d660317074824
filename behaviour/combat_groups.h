#pragma once
// The three groups of the hit resolution, run in this order once per
// logic step in gameplay (combat.cpp).

// The attacks of the player and its two arm actors on characters 4 and up.
void resolve_player_side_hits();

// The player's projectiles on characters 4 and up.
void resolve_projectile_hits();

// The characters' attacks on the player: the first that lands is the only one.
void resolve_hits_on_player();
