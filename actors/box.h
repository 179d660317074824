#pragma once
// A hurt or attack box: offsets from the actor's feet centre, y up negative.
#include <cstdint>

struct Box {
    std::int16_t x1;
    std::int16_t y1;
    std::int16_t x2;
    std::int16_t y2;
};
