// The projectile catcher: a large enemy that fights close up, catches the
// player's shots and throws them back (the catch itself is the movement
// step's), answers the player's arms and flies across the view. The
// leaving variant jumps out of the top of the world and passes its hit
// points on to the next catcher of the scene.
#include <cstdint>

#include "actors/animation.h"
#include "behaviour/behaviour_helpers.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/catcher_parts.h"
#include "behaviour/kind_cases.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t first_down_state = 8;
constexpr std::int16_t leaving_variant = 10;
constexpr double rising_pose_above = 220;  // world y
constexpr double rise_speed = -200;

// Attack 2, attack 3 and death may carry the catcher out of the view.
bool keeps_inside_view(std::int16_t anim) {
    return anim == CatcherAnim::attack_2_low || anim == CatcherAnim::attack_2_high ||
           anim == CatcherAnim::attack_3 || anim == CatcherAnim::death;
}

// Halfway between what the leaving catcher kept and the own maximum,
// tested every step, so full hit points are topped down again.
void carry_hit_points_over(Actor& a) {
    if (scene_state.saved_boss_hp > 0 && a.hp == a.max_hp) {
        const float saved = scene_state.saved_boss_hp;
        const float own = a.max_hp;
        a.hp = rt_cint16(saved + (own - saved) / 2.0f);
    }
}

// From its block it jumps and rises in a saw-tooth; at the top of the
// world it is gone, its hit points kept in the scene.
void leave_through_top(Actor& a) {
    if (a.phase == 0 && a.standing_block != 0) {
        set_actor_anim(a, CatcherAnim::jump);
        a.phase = 1;
    }
    if (a.phase == 1) {
        if (a.vy > 0) a.vy = rise_speed;
        if (a.y < rising_pose_above && a.anim != CatcherAnim::attack_2_high) {
            set_actor_anim(a, CatcherAnim::attack_2_high);
        }
    }
    if (a.y <= 0) {
        scene_state.saved_boss_hp = a.hp;
        a.kind = ActorKind::free;
    }
}

}  // namespace

void projectile_catcher_case(Actor& a) {
    if (keeps_inside_view(a.anim)) clamp_actor_to_view_x(a);
    if (a.state >= first_down_state) return;
    carry_hit_points_over(a);
    const std::int16_t variant = step_variant;
    if (variant == 1 || variant == 2) fighter_catcher(a, variant);
    if (variant == 3) watcher_catcher(a);
    if (variant == leaving_variant) leave_through_top(a);
}
