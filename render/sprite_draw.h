#pragma once
// Draws an actor onto the composition canvas from the graphics block of its
// current frame script: every visible part, mirrored to the actor's facing,
// copied plainly or rotated, scaled and faded. Attachment parts (sheet 0)
// place the player's arm actors at a point of the frame and draw them from
// their own frames; an arm's own frame places no further arms. Sets
// pivot_x and pivot_y for each visible sprite part.
#include "actors/actor.h"
#include "actors/frame_script.h"

void draw_animation_frame(Actor& actor, const ParsedFrameScript& script);
