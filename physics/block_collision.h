#pragma once
// Collides the listed actors with the blocks and collects trigger blocks.
void collide_actors_with_blocks();
