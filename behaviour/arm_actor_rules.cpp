#include "behaviour/arm_actor_rules.h"

#include <array>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "actors/anim_numbers.h"
#include "actors/animation.h"
#include "behaviour/anim_rules.h"
#include "behaviour/behaviour_helpers.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

Actor& player() { return characters[1]; }

// Arm id 11's attack shoves the player backward through its long middle,
// and its first shove frame makes the player flinch once.
void recoil_attack(Actor& arm) {
    if (arm.frame >= 11 && arm.frame <= 19) {
        float backward = -200.0f;
        set_forward_speed(player(), backward);
    }
    if (arm.frame == 11 && player().anim != player().anim_hurt_front) {
        set_actor_anim(player(), player().anim_hurt_front);
    }
}

// Arm id 21 reached through 21 or 22 settles on its own pair and power 1.
void settle_pair_21(Actor& arm) {
    arm.anim_idle = 21;
    arm.anim_attack1 = 22;
    arm.power = 1;
}

// Arm id 29's attack launches the player forward and up, once per attack.
void launch_attack(Actor& arm) {
    if (arm.frame != 1 || player().anim == 9) return;
    set_actor_anim(player(), 9);
    float forward = 1200.0f;
    set_actor_velocity(player(), forward, -200.0f);
}

// The boomerang is back when its projectile is gone, shows something else
// or belongs to the other arm.
bool boomerang_is_back(const Actor& arm) {
    const std::int64_t p = rt_cint64(arm.scratch1);
    // A link outside the pool reads like the empty slot 0.
    const Actor& shot = p >= 0 && p < static_cast<std::int64_t>(pool_slots) ? projectiles[static_cast<std::size_t>(p)]
                                                                              : projectiles[0];
    return shot.anim != ProjectileAnim::boomerang || shot.scratch1 != static_cast<float>(arm.slot) || shot.kind == 0;
}

// Holding -> throwing -> empty-handed (resting or calling it back) until
// the boomerang is back -> holding again.
void boomerang_cycle(Actor& arm) {
    using A = BoomerangArmAnim;
    if (arm.anim == A::holding) arm.scratch1 = 0.0f;
    if (arm.anim == A::throwing) {
        arm.anim_idle = A::empty_handed;
        arm.anim_attack1 = A::recall;
    }
    if ((arm.anim == A::empty_handed || arm.anim == A::recall) && boomerang_is_back(arm)) {
        set_actor_anim(arm, A::holding);
        arm.anim_idle = A::holding;
        arm.anim_attack1 = A::throwing;
    }
}

// Arm id 45 alternates its two attacks: the next one is the one not shown.
void alternate_attack(Actor& arm) {
    arm.anim_attack1 = is_multiple(arm.anim, 2.0f) == 1.0f ? 47 : 46;
}

// Arm id 54 holds a charged pose at frame 5 of its attack: from there its
// rest is the attack and its attack the follow-up.
void charge_attack(Actor& arm) {
    if (arm.anim == 55 && arm.frame == 5) {
        arm.anim_idle = 55;
        arm.anim_attack1 = 56;
    } else {
        arm.anim_idle = 54;
        arm.anim_attack1 = 55;
    }
}

constexpr std::array<AnimRule, 6> arm_rules{{
    {12, 12, recoil_attack},
    {21, 22, settle_pair_21},
    {30, 30, launch_attack},
    {BoomerangArmAnim::holding, BoomerangArmAnim::recall, boomerang_cycle},
    {46, 47, alternate_attack},
    {54, 56, charge_attack},
}};

}  // namespace

void apply_arm_animation_rule(Actor& arm) {
    apply_anim_rule(arm_rules, arm);
}
