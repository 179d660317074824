#pragma once
// The record of every moving thing: the player, its arms, enemies, shots,
// props and screen-pinned pictures. Kind 0 marks a free slot; the other
// fields of a freed slot keep their values until the slot is reused.
#include <cstdint>

// Actor.kind; also the sprite set of the frame scripts (sets 0..30, so
// left_pinned has none). 30..32 are unused.
struct ActorKind {
    enum : std::int16_t {
        free = 0,
        player = 1,  // always characters(1)
        arm = 2,     // characters(2) and (3)
        shot = 3,
        grunt = 4,
        stage_object = 5,
        stage_boss = 6,
        prop = 7,
        hover_attacker = 8,
        position_reactor = 9,
        scene_panel = 10,
        dodger = 11,
        sine_flyer = 12,
        swooper = 13,
        standing_attacker = 14,
        closing_attacker = 15,
        pacer = 16,
        waking_walker = 17,
        combo_attacker = 18,
        waypoint_flyer = 19,
        static_target = 20,
        evader = 21,
        waypoint_attacker = 22,
        projectile_catcher = 23,
        timed_attacker = 24,
        block_patroller = 25,
        block_patroller_heavy = 26,
        band_attacker = 27,
        panel_overlay = 28,
        banner = 29,
        left_pinned = 33,
    };
};

// Actor.state, set by frame headers. Only the named values are referred to
// by name; 2, 3, 5, 6 and 12 and above have effects of their own too.
struct ActorState {
    enum : std::int16_t {
        none = 0,
        ready = 1,
        floating = 4,
        vulnerable = 7,
        knocked_down = 8,
        immune = 9,
        despawn = 10,  // a frame start clears the whole record
        knocked_down_floating = 11,
    };
};

// Actor.layer: draw depth (-1..5 drawn) and block-collision class.
struct ActorLayer {
    enum : std::int16_t {
        lowest_drawn = -1,
        highest_drawn = 5,
        created = 1,  // before the kind's own value
    };
};

// Actor.facing. Frames are authored facing right.
struct Facing {
    enum : std::int16_t {
        left = 1,
        right = 2,
    };
};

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
