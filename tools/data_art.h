#pragma once
// Small drawing helpers of the stand-in art.
#include <cstdint>

// An opaque, saturated colour around the colour wheel (0..1).
std::uint32_t hue_colour(double hue);
