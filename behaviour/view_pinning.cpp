#include "behaviour/view_pinning.h"

#include "shell/shared_state.h"

void pin_to_view(Actor& actor, float above_bottom, std::int16_t layer) {
    // The view is 960 wide: left + 480 is its centre.
    actor.x = camera.left + 480.0f;
    actor.y = camera.bottom - above_bottom;
    if (layer != keep_layer) actor.layer = layer;
}
