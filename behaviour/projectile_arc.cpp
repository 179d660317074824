// Thrown shots: a cubic rise and fall around an apex age, for the arc and
// for the lob with its drawn apex, speed and lifetime.
#include "behaviour/projectile_pass.h"
#include "platform/rt_number.h"

namespace {

constexpr float arc_forward = 12;
constexpr float arc_lifetime = 50;
constexpr float lob_forward_base = 8;

// (age - (20 - shift))^3 / |age - (20.01 - shift)| / 12: upward and slowing
// until the apex at age 20 - shift, then downward and growing. The 0.01
// keeps the divisor off zero at the apex.
float arc_step(std::int16_t age, float shift) {
    const double rise = rt_power(age - (20.0 - shift), 3.0);
    const auto divisor = static_cast<float>(age - (20.01 - shift));
    return static_cast<float>(rise / rt_abs_float(divisor) / 12.0);
}

}  // namespace

void arc_motion(Actor& p) {
    projectile_pass.horizontal_step = arc_forward;
    projectile_pass.vertical_step = arc_step(p.age, 0);
    projectile_pass.lifetime = arc_lifetime;
}

// Each value is drawn while it is still 0, so once, in this order.
void random_lob_motion(Actor& p) {
    if (p.scratch1 == 0) {
        const float apex_shift = 1 + random_below(10);
        p.scratch1 = apex_shift;
    }
    if (p.scratch2 == 0) {
        const float speed_base = 1 + random_below(14);
        p.scratch2 = speed_base;
    }
    if (p.scratch3 == 0) {
        const float lifetime = 30 + random_below(20);
        p.scratch3 = lifetime;
    }
    projectile_pass.horizontal_step = p.scratch2 + lob_forward_base;
    projectile_pass.vertical_step = arc_step(p.age, p.scratch1);
    projectile_pass.lifetime = p.scratch3;
}
