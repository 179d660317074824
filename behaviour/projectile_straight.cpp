// Motions with fixed steps, and the spread, which settles on a fixed slope.
#include <array>
#include <cstddef>

#include "behaviour/projectile_motion.h"
#include "behaviour/projectile_pass.h"
#include "platform/rt_number.h"

namespace {

struct FixedSteps {
    float horizontal;
    float vertical;
    float lifetime;
};

// By |motion|; rows of other motions are never read.
constexpr std::array<FixedSteps, 17> fixed_steps = {{
    {},
    {15, 0, 20},   // straight_15
    {20, 0, 20},   // straight_20
    {},
    {25, 0, 20},   // straight_25
    {},
    {20, -15, 20},  // rise
    {20, 15, 25},   // dive
    {}, {}, {}, {}, {},
    {0, 10, 50},   // fall
    {}, {},
    {30, 0, 25},   // straight_30
}};

constexpr float spread_forward = 20;
constexpr float spread_lifetime = 25;

}  // namespace

void straight_motion(Actor& p) {
    const FixedSteps& s = fixed_steps[static_cast<std::size_t>(rt_abs_int16(p.motion))];
    projectile_pass.horizontal_step = s.horizontal;
    projectile_pass.vertical_step = s.vertical;
    projectile_pass.lifetime = s.lifetime;
}

// A slope of 0 is drawn again next step, so the shot flies level until it
// settles on -3..2 without 0.
void spread_motion(Actor& p) {
    if (p.scratch1 == 0) {
        const float slope = random_below(6) - 3;
        p.scratch1 = slope;
    }
    projectile_pass.horizontal_step = spread_forward;
    projectile_pass.vertical_step = p.scratch1;
    projectile_pass.lifetime = spread_lifetime;
}
