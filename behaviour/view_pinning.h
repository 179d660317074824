#pragma once
// Scene actors that keep their place on the screen: set from the view
// rectangle in every step, centred horizontally, at a fixed height above
// the view's bottom edge.
#include <cstdint>

#include "actors/actor.h"

// Leaves Actor.layer as it is.
inline constexpr std::int16_t keep_layer = -32768;

// x := Camera.left + 480, y := Camera.bottom - above_bottom and, unless
// `layer` is keep_layer, Actor.layer := layer. Only x, y and the layer
// change: the previous position and the velocity stay.
void pin_to_view(Actor& actor, float above_bottom, std::int16_t layer);
