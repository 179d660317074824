// Boomerang: linked to the arm that threw it, it loops ahead, up and back
// every 140 steps, and flies back to the arm when the arm calls it.
#include <cstddef>

#include "actors/actor_helpers.h"
#include "actors/anim_numbers.h"
#include "behaviour/projectile_pass.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr double recall_step_x = 10;
constexpr double recall_step_y = 7;
constexpr double recall_above_arm = 120;
constexpr std::int16_t loop_length = 140;

// Every row whose age range holds applies, in this order; later rows
// overwrite the step they name.
struct LoopRow {
    std::int16_t first_age;
    std::int16_t last_age;
    bool horizontal;
    float step;
};
constexpr LoopRow loop_rows[] = {
    {-32768, 40, true, 10},
    {21, 60, false, -7},
    {41, 110, true, -10},
    {81, 120, false, 7},
    {111, 140, true, 10},
};

bool is_free_thrower(std::size_t arm) {
    return characters[arm].anim == BoomerangArmAnim::throwing && characters[arm].scratch1 == 0;
}

void link(Actor& p) {
    std::size_t arm = 0;
    if (is_free_thrower(2)) {
        arm = 2;
    } else if (is_free_thrower(3)) {
        arm = 3;
    } else {
        p.kind = ActorKind::free;  // both arms' throws already have one
        return;
    }
    p.scratch1 = static_cast<float>(arm);
    characters[arm].scratch1 = p.slot;
}

// Flies 10 and 7 px a step toward a point 120 px above the arm, without
// snapping to it, and is caught once within one step of it.
void recall(Actor& p, const Actor& arm) {
    p.age = 0;
    const double target_y = arm.y - recall_above_arm;
    step_toward(p.x, arm.x, recall_step_x);
    step_toward(p.y, target_y, recall_step_y);
    if (rt_abs_double(p.x - arm.x) <= recall_step_x && rt_abs_double(p.y - target_y) <= recall_step_y) {
        p.kind = ActorKind::free;
    }
}

void loop(Actor& p) {
    for (const LoopRow& row : loop_rows) {
        if (p.age < row.first_age || p.age > row.last_age) continue;
        if (row.horizontal) {
            projectile_pass.horizontal_step = row.step;
        } else {
            projectile_pass.vertical_step = row.step;
        }
    }
    if (p.age == loop_length) p.age = 0;
}

}  // namespace

// Sets no lifetime: it flies in its own impact animation, which age never
// ends.
void boomerang_motion(Actor& p) {
    if (p.scratch1 == 0) link(p);
    // An unlinked boomerang reads slot 0, which shows no arm animation.
    const Actor& arm = rt_at(characters, rt_cint16(p.scratch1));
    if (arm.anim == BoomerangArmAnim::recall) {
        recall(p, arm);
        return;
    }
    if (arm.anim < BoomerangArmAnim::holding || arm.anim > BoomerangArmAnim::recall) p.kind = ActorKind::free;
    loop(p);
}
