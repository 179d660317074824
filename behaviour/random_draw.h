#pragma once
// INT(n x rt_rnd()): a whole number 0..n-1 (or n+1..0 for a negative n),
// each with the same chance, from exactly one draw. The product is taken in
// single precision like the draw itself.
#include "platform/rt_number.h"

inline float random_below(float n) {
    const float r = rt_rnd();
    return static_cast<float>(rt_floor(n * r));
}
