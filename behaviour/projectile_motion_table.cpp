// Which case moves a projectile of each motion value.
#include <array>

#include "behaviour/projectile_pass.h"
#include "platform/rt_number.h"

namespace {

constexpr std::array<MotionCase, 17> motion_cases = {
    nullptr,                // 0: no motion
    straight_motion,        // 1 straight_15
    straight_motion,        // 2 straight_20
    arc_motion,             // 3 arc
    straight_motion,        // 4 straight_25
    homing_motion,          // 5 homing
    straight_motion,        // 6 rise
    straight_motion,        // 7 dive
    piercing_motion,        // 8 piercing
    boomerang_motion,       // 9 boomerang
    drift_motion,           // 10 drift
    scatter_homing_motion,  // 11 scatter_homing
    rain_motion,            // 12 rain
    straight_motion,        // 13 fall
    random_lob_motion,      // 14 random_lob
    spread_motion,          // 15 spread
    straight_motion,        // 16 straight_30
};

}  // namespace

MotionCase motion_case(std::int16_t motion) {
    // -32768 has no positive counterpart and stays outside the table.
    const std::int16_t m = rt_abs_int16(motion);
    if (m < 1 || m >= static_cast<std::int16_t>(motion_cases.size())) return nullptr;
    return motion_cases[static_cast<std::size_t>(m)];
}
