#pragma once
// Animation control: which frame of which animation each actor shows.
//
// Starting a frame (by set_actor_anim or by advancing) runs that frame's
// header pass and event pass; nowhere else does a frame take effect.
// A frame lookup outside anim_scripts (kind above 30, animation or frame
// outside 0..100) is error 9, reported at the lookup here.
#include "actors/actor.h"

// Starts animation `anim` (rounded to nearest, ties to even) at frame 1.
// Only a number different from the one playing (compared before rounding)
// resets the animation's age (anim_start, anim_steps). The "a" link of
// frame 1 is stored but not followed.
void set_actor_anim(Actor& actor, float anim);

// One logic step of one actor: counts the step and, once the frame's time
// is up, enters the next frame (and follows its link, if any).
void advance_actor_anim(Actor& actor);

// Advances every listed character, then every listed projectile; the
// simple objects are not animated. Once per logic step.
void animate_actors();
