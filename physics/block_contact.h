#pragma once
// One actor against one block: a swept test of the actor's box, stretched
// back along its own motion in this step, against the block's four edges
// (top and bottom may slope), in 32-bit floats throughout. It snaps the
// actor out of the block and reports the side; it never changes the block.
//
// Odd rules kept on purpose: a height that was not computed is 0 and 0 is
// read as "not computed"; side contacts within 3 pixels of a corner turn
// into top or head contacts; one-way and top-only blocks stop only actors
// coming from above; an actor at rest relative to the block gets none even
// when it overlaps it. An edge of zero length (a division by zero) gives no
// contact, so no position is ever taken from an undefined value.
#include "actors/actor.h"
#include "actors/block.h"

// The result, a whole number carried as a float.
struct BlockHit {
    static constexpr float none = 0;
    static constexpr float landed = 1;        // feet on the top edge; any contact of a kind-3 shot
    static constexpr float head = 2;          // head below the bottom edge, upward speed stopped
    static constexpr float pushed_left = 3;   // ran right into the left edge
    static constexpr float pushed_right = 4;  // ran left into the right edge
    static constexpr float trigger = 5;       // touched a trigger block; the actor stays put
};

// The actor's box stretched back along its own motion in this step (32-bit
// floats, as the contact test computes it): left, right, top, feet.
struct SweptBox {
    float left, right, top, feet;
};
SweptBox swept_box(const Actor& actor);

// False when the box cannot meet the block in this step, so that
// collide_actor_with_block would answer none without touching anything: it
// reaches neither the block's height range nor, for a block with upright
// sides (every block add_block makes), its x range. Lets the collision pass
// skip most pairs; the box must be taken again once the actor has moved.
bool may_touch(const SweptBox& box, const Block& block);

// The BlockHit as a float. Writes only the actor: its position on a snap,
// vy on a head contact, vx and the animation on the player's head bump,
// the animation on a landing. Free blocks must not be passed.
float collide_actor_with_block(Actor& actor, const Block& block);
