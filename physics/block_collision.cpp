#include "physics/block_collision.h"

// Stand-in until block collision is built.
void collide_actors_with_blocks() {}
