#pragma once
// What an arm actor's own animation does to it and to the player, one rule
// per group of arm animations (arm ids are rest animations, id + 1 their
// attacks).
#include "actors/actor.h"

// Runs the rule of the arm's current animation; other animations have none.
void apply_arm_animation_rule(Actor& arm);
