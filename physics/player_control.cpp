/*
 * Turns a step's control values into the player's movement and attacks. Walking and jumping set
 * velocity and animation directly, while B, C and D only start attack animations, either on the
 * arm actors in slots 2 and 3 or as the player's low attacks. Hold counters from input_pad decide
 * how long a press still counts.
 */
#include "physics/player_control.h"

#include "actors/animation.h"
#include "shell/shared_state.h"

namespace {

constexpr double walk_speed = 400.0;
constexpr double jump_speed = -600.0;
constexpr double jump_lift = 3.0;
constexpr double held_jump_speed = -450.0;
constexpr std::int16_t held_jump_last_step = 23;
constexpr std::int16_t late_jump_ground = -4;
constexpr std::int16_t jump_press_steps = 2;
constexpr std::int16_t walk_anim_ground = -8;
constexpr std::int16_t player_anim_low_attack_c = 5;
constexpr std::int16_t player_anim_low_attack_d = 6;
constexpr std::int16_t player_anim_last_plain = 4;  // 5 and 6 start from these
constexpr std::int16_t player_anim_walks_anywhere = 12;
constexpr std::int16_t state_no_walking = 2;

bool in_low_attack(const Actor& p) {
    return p.anim == player_anim_low_attack_c || p.anim == player_anim_low_attack_d;
}

void walk(Actor& p, std::int16_t facing, double speed) {
    p.facing = facing;
    p.vx = speed;
    // The walk animation starts only from idle with ground_counter at -8 or above, or from
    // animation 12.
    if ((p.anim == p.anim_idle && p.ground_counter >= walk_anim_ground) || p.anim == player_anim_walks_anywhere) {
        set_actor_anim(p, p.anim_walk);
    }
}

void jump(Actor& p) {
    const std::int16_t hold = input_pad.button_a.hold_steps;
    // For the first 23 steps of the jump animation, while A has been held at least as many steps
    // as the animation has run, vy is set to -450 unless it is already -470 or faster upward.
    if (p.jumping == 1 && p.anim == p.anim_jump && p.anim_steps <= held_jump_last_step && hold >= p.anim_steps &&
        p.vy + 20.0 > held_jump_speed) {
        p.vy = held_jump_speed;
    }
    // A new jump needs a ground_counter of -4 or more and a press no older than 2 steps; prev_y
    // moves with y so the 3-pixel lift is not counted as this step's motion.
    if (p.ground_counter >= late_jump_ground && hold <= jump_press_steps && p.anim != p.anim_jump) {
        p.vy = jump_speed;
        set_actor_anim(p, p.anim_jump);
        p.y = p.y - jump_lift;
        p.prev_y = p.prev_y - jump_lift;
        p.jumping = 1;
    }
}

// charge_steps caps how long a held button keeps restarting the attack
// (0: no cap); it never delays the first one.
void arm_attack(Actor& arm, std::int16_t hold, const Actor& p) {
    // With charge_steps 10, hold values 0 to 9 still restart the attack.
    if ((arm.charge_steps == 0 || hold < arm.charge_steps) && arm.anim == arm.anim_idle && !in_low_attack(p)) {
        set_actor_anim(arm, arm.anim_attack1);
    }
}

// C and D start the player's low attacks with down held, else fire one arm.
void low_attack_or_arm(Actor& p, Actor& arm, std::int16_t hold, std::int16_t low_anim, std::int16_t down) {
    if (p.anim <= player_anim_last_plain && down == 1) {
        set_actor_anim(p, low_anim);
    } else {
        arm_attack(arm, hold, p);
    }
}

}  // namespace

void control_player(const ControlValues& v) {
    Actor& p = characters[1];
    Actor& arm2 = characters[2];
    Actor& arm3 = characters[3];
    // If both directions are 1, right is applied last and wins.
    if (p.state <= ActorState::knocked_down && p.state != state_no_walking) {
        if (v.left == 1) walk(p, Facing::left, -walk_speed);
        if (v.right == 1) walk(p, Facing::right, walk_speed);
    }
    if (v.left == 0 && v.right == 0 && p.anim == p.anim_walk) set_actor_anim(p, p.anim_idle);
    if (v.a != 0) jump(p);
    if (v.b != 0) {
        arm_attack(arm2, input_pad.button_b.hold_steps, p);
        arm_attack(arm3, input_pad.button_b.hold_steps, p);
    }
    if (v.c != 0) low_attack_or_arm(p, arm2, input_pad.button_c.hold_steps, player_anim_low_attack_c, v.down);
    if (v.d != 0) low_attack_or_arm(p, arm3, input_pad.button_d.hold_steps, player_anim_low_attack_d, v.down);
}
