// Drift: wanders a few pixels a step while young, then hangs still. Rain:
// climbs out of the view and drops five falling shots from above it.
#include "actors/anim_numbers.h"
#include "actors/animation.h"
#include "actors/spawn_projectile.h"
#include "behaviour/projectile_motion.h"
#include "behaviour/projectile_pass.h"
#include "shell/shared_state.h"

namespace {

constexpr float drift_lifetime = 300;
constexpr std::int16_t drift_last_age = 15;

constexpr float rain_lifetime = 100;
constexpr float rain_climb = -20;
constexpr float above_view = 20;
constexpr int rain_shots = 5;
constexpr float rain_width = 800;
constexpr float rain_inset = 80;
constexpr float rain_shot_anim = 7;

// Draws horizontal, then vertical.
void wander() {
    const float forward = random_below(4);
    projectile_pass.horizontal_step = forward;
    const float down = random_below(8) - 4;
    projectile_pass.vertical_step = down;
}

void drop_rain() {
    const float y = camera.top - above_view;
    for (int i = 0; i < rain_shots; ++i) {
        const float x = random_below(rain_width) + camera.left + rain_inset;
        // A shot with no free slot is dropped.
        spawn_projectile(ActorKind::shot, x, y, Facing::right, rain_shot_anim, ProjectileMotion::fall,
                         SpawnPool::projectile);
    }
}

}  // namespace

void drift_motion(Actor& p) {
    projectile_pass.lifetime = drift_lifetime;
    if (p.age <= drift_last_age) wander();
}

// Above the view it bursts once, in place, and rains.
void rain_motion(Actor& p) {
    projectile_pass.lifetime = rain_lifetime;
    projectile_pass.vertical_step = rain_climb;
    if (static_cast<float>(p.y) < camera.top - above_view && p.anim != ProjectileAnim::burst) {
        p.anim_defeat = ProjectileAnim::burst;
        set_actor_anim(p, ProjectileAnim::burst);
        drop_rain();
    }
}
