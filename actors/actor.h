#pragma once
// The record of every moving thing: the player, its arms, enemies, shots,
// props and screen-pinned pictures. Kind 0 marks a free slot; the other
// fields of a freed slot keep their values until the slot is reused.
#include <cstdint>

struct Actor {
    std::int16_t ground_counter;  // 1: landed this step; falls while airborne
    std::int16_t kind;            // ActorKind; 0 = free; also the sprite set
    std::int16_t state;           // ActorState
    std::int16_t slot;            // own index in the pool
    std::int16_t frame;           // 1-based frame of the animation
    std::int16_t anim;
    std::int16_t anim_idle;
    std::int16_t anim_walk;
    std::int16_t anim_settle;
    std::int16_t anim_head_bump;
    std::int16_t anim_fall;
    std::int16_t anim_hurt_front;
    std::int16_t anim_hurt_back;
    std::int16_t anim_jump;
    std::int16_t anim_airborne;
    std::int16_t anim_defeat;  // projectiles: the impact animation
    std::int16_t anim_death;
    std::int16_t anim_attack1;
    std::int16_t anim_attack2;
    std::int16_t anim_attack3;
    std::int16_t anim_special1;
    std::int16_t anim_special2;
    std::int16_t anim_special3;
    std::int16_t next_anim;
    double frame_duration;  // seconds
    std::int16_t hp;
    std::int16_t max_hp;
    double x;  // centre of the feet
    double prev_x;
    double stuck_steps;
    double y;  // feet
    double prev_y;
    double frame_start;  // game_clock when the frame started
    double anim_start;   // game_clock when the animation started
    std::int16_t anim_steps;
    double vx;  // pixels per second (simple objects: per step)
    double vy;
    std::int16_t layer;  // ActorLayer: draw depth and block-collision class
    std::int16_t width;
    std::int16_t height;
    std::int16_t facing;  // Facing: 1 left, 2 right
    std::int16_t standing_block;
    std::int16_t knockback_level;
    std::int16_t power;
    std::int16_t charge_steps;
    std::int16_t invulnerable_steps;
    std::int16_t arm2_cooldown;
    std::int16_t arm3_cooldown;
    std::int16_t hit_this_step;
    std::int16_t carried_block;
    std::int16_t age;
    std::int16_t carry_counter;
    std::int16_t variant;
    std::int16_t phase;
    std::int16_t phase_timer;
    std::int16_t frame_has_move;
    std::int16_t arm_id;
    std::int16_t motion;  // projectiles: ProjectileMotion, signed
    std::int16_t jumping;
    float scratch1;
    float scratch2;
    float scratch3;
};
