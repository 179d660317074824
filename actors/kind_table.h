#pragma once
// The character design: box, layer, hit points, the arm id the player takes
// and the animation ids of every kind, and the looks chosen by the anim or
// param of the request or by the running scene.
#include "actors/actor.h"

// Writes the values of actor.kind and of every look whose condition holds
// over the creation fields. A kind without an entry (panel_overlay, banner,
// unused values) keeps the creation fields. left_pinned is also moved to
// (Camera.left + 240, Camera.bottom); its prev_x / prev_y stay.
void apply_kind_table(Actor& actor, float anim, float param);
