#pragma once
// The actor the motion and collision tests move about: 50 x 100 on layer 1,
// facing right in animation 3.
#include <cstdint>

#include "shell/shared_state.h"

// `a` made afresh as that actor of `kind` in `slot`, having moved from
// (px, py) to (x, y) in this step.
inline Actor& mover(Actor& a, std::int16_t slot, std::int16_t kind, double px, double py, double x, double y) {
    a = Actor{};
    a.slot = slot;
    a.kind = kind;
    a.layer = 1;
    a.width = 50;
    a.height = 100;
    a.facing = Facing::right;
    a.prev_x = px;
    a.prev_y = py;
    a.x = x;
    a.y = y;
    a.anim = 3;
    return a;
}
