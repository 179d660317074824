// Piercing: falls in animation 15 until the ground turns it into its
// impact animation 17, then runs forward along the ground, through every
// character, until it is held or grows too old.
#include "actors/anim_numbers.h"
#include "actors/animation.h"
#include "behaviour/projectile_pass.h"

namespace {

constexpr float piercing_lifetime = 30;
constexpr float run_step = 20;
constexpr float fall_step = 15;
constexpr double held_steps = 2;
constexpr std::int16_t run_age = 30;
// The fall never reaches the lifetime: its age cycles through 3..10.
constexpr std::int16_t fall_age = 10;
constexpr std::int16_t fall_age_again = 3;

}  // namespace

void piercing_motion(Actor& p) {
    projectile_pass.lifetime = piercing_lifetime;
    if (p.anim == ProjectileAnim::piercing_run) {
        projectile_pass.horizontal_step = run_step;
        if (p.stuck_steps > held_steps || p.age > run_age) {
            set_actor_anim(p, ProjectileAnim::burst);
            p.anim_defeat = ProjectileAnim::burst;
        }
    } else if (p.anim == ProjectileAnim::piercing_fall) {
        p.stuck_steps = 0;
        projectile_pass.vertical_step = fall_step;
        if (p.age > fall_age) p.age = fall_age_again;
    }
}
