#pragma once
// Small drawing helpers of the stand-in art.
#include <cstdint>

// An opaque, saturated colour around the colour wheel (0..1).
std::uint32_t hue_colour(double hue);

// A fixed sequence of pseudo-random numbers, so every run of the tool
// writes the same files.
struct Dice {
    std::uint32_t state;
    explicit Dice(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    double next() {  // in [0, 1)
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 16777216.0;
    }
    double range(double low, double high) { return low + (high - low) * next(); }
};
