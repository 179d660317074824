#pragma once
// Small procedures that several behaviour cases share.
#include "actors/actor.h"

// Whether a faces the side on which b stands (double-precision x); not
// when both stand at the same x.
bool is_facing_toward(const Actor& a, const Actor& b);

// Keeps x at least the actor's full width inside the view: first against
// the right edge, then the left, so the left edge wins in a narrow view.
void clamp_actor_to_view_x(Actor& actor);

// Horizontal velocity from a forward speed: negated in the caller's
// variable when the actor faces left. vy is left alone.
void set_forward_speed(Actor& actor, float& v);

// How far `other` is from `actor` when it is on the actor's level (within
// the actor's height + 20) and moved toward it in this step; else 100000.
float approach_distance(const Actor& actor, const Actor& other);
