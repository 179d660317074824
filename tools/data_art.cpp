/*
 * Maps a hue to an opaque colour whose channels run 40..240 as offset triangle waves: hue 0 gives
 * red 240, green 40, blue 40.
 */
#include "tools/data_art.h"

#include <cmath>

std::uint32_t hue_colour(double hue) {
    auto channel = [hue](double offset) {
        double v = std::fabs(std::fmod(hue * 6.0 + offset, 6.0) - 3.0) - 1.0;
        v = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
        return static_cast<std::uint32_t>(std::lround(40.0 + v * 200.0));
    };
    return 0xFF000000u | channel(0.0) << 16 | channel(4.0) << 8 | channel(2.0);
}
