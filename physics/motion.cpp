/*
 * Moves the listed characters one logic step each. Left-pinned actors are placed on the view and
 * do nothing else. Every other actor is pushed off the world's left edge, has its three countdown
 * timers decremented, moves by velocity times step_dt, then runs the rule kind_rule picks for its
 * kind, if there is one. The rules mostly switch animations, layers or flags; the catcher also
 * removes the projectiles it catches and spawns shots from them.
 */
#include "physics/motion.h"

#include <array>
#include <cmath>

#include "actors/anim_numbers.h"
#include "actors/animation.h"
#include "actors/spawn_character.h"
#include "platform/rt_checked.h"
#include "shell/shared_state.h"

namespace {

constexpr float pin_offset = 240;
constexpr std::int16_t airborne_limit = -7;
constexpr double boss_rise_speed = -500;
constexpr double boss_rise_limit = 500;
constexpr std::size_t last_catchable_projectile = 15;
constexpr double catch_above = 100;
constexpr double catch_below = 10;
constexpr double catch_reach = 40;
constexpr double catcher_landing_wait = 0.5;

// Scene panels move on by themselves after a wait; next 0 means the
// animation after the current one.
struct PanelLink {
    std::int16_t first;
    std::int16_t last;
    std::int16_t wait_steps;
    std::int16_t next;
};
// For example, animation 6 held over 300 steps goes to 85, which goes to 7 after 150; animations
// 20 to 25 each step to the next after 60, so 25 goes on to 26.
constexpr std::array<PanelLink, 5> panel_chain = {{
    {6, 6, 300, 85},
    {20, 25, 60, 0},
    {44, 47, 120, 0},
    {70, 70, 180, 71},
    {85, 85, 150, 7},
}};

void count_down(std::int16_t& timer) {
    if (timer > 0) timer = static_cast<std::int16_t>(timer - 1);
}

void move_by_velocity(Actor& a) {
    // The full width, on the position before this step's motion.
    if (a.x - a.width <= 0) a.x = a.width + 1;
    count_down(a.invulnerable_steps);
    count_down(a.arm2_cooldown);
    count_down(a.arm3_cooldown);
    a.y = a.y + a.vy * static_cast<double>(step_dt);
    a.x = a.x + a.vx * static_cast<double>(step_dt);
}

void player_rules(Actor& a) {
    // A ground_counter below -7 means airborne, so animations 1 and 2 give way to the fall
    // animation.
    if (a.ground_counter < airborne_limit && (a.anim == 1 || a.anim == 2)) set_actor_anim(a, a.anim_fall);
    if (a.jumping == 1 && a.anim != a.anim_jump) a.jumping = 0;
}

// Its leap lifts it from layer -1 until well above the view; once gravity
// turns it round it joins the normal layer as the ground fighter.
void stage_boss_rules(Actor& a) {
    using A = StageBossAnim;
    // With camera.top at 0 the leap is pushed upward at 500 until y is -500 or less.
    if (a.anim == A::leap && a.layer == -1 && a.y + boss_rise_limit > camera.top) a.vy = boss_rise_speed;
    if (a.anim == A::leap && a.vy > 0) {
        a.layer = 1;
        a.variant = StageBossVariant::ground_fighter;
    }
}

void sine_flyer_rules(Actor& a) {
    if (a.state > 7) a.layer = 4;
}

bool in_catch_window(const Actor& catcher, const Actor& p) {
    if (p.kind < 1) return false;
    // For a catcher at y 300, a shot qualifies between y 200 and 310, both exclusive, under 40
    // away horizontally and on the side the catcher faces.
    if (!(p.y > catcher.y - catch_above && p.y < catcher.y + catch_below)) return false;
    if (!(std::fabs(catcher.x - p.x) < catch_reach)) return false;
    return (catcher.facing == Facing::right && p.x > catcher.x) ||
           (catcher.facing == Facing::left && p.x < catcher.x);
}

// Caught shots come back as enemy shots; the projectile goes even when the
// factory refuses the shot.
void catch_projectiles(const Actor& catcher) {
    for (std::size_t p = 1; p <= last_catchable_projectile; ++p) {
        Actor& shot = projectiles[p];
        if (!in_catch_window(catcher, shot)) continue;
        spawn_character(ActorKind::shot, static_cast<float>(shot.x), static_cast<float>(shot.y),
                        static_cast<float>(catcher.facing), static_cast<float>(shot.anim + 1), 1.0f);
        shot.kind = 0;
    }
}

void projectile_catcher_rules(Actor& a) {
    using A = CatcherAnim;
    if (a.standing_block != 0 && a.anim == A::airborne) set_actor_anim(a, A::idle);
    // Landing ends the airborne animation at once, but ends flight only once 0.5 s of game_clock
    // have passed since flight started.
    if (a.standing_block != 0 && a.anim == A::flight && game_clock - a.anim_start > catcher_landing_wait) {
        set_actor_anim(a, A::idle);
    }
    // This runs every step past frame 1, so a shot is caught the step it enters the window.
    if (a.anim == A::catch_stance && a.frame > 1) catch_projectiles(a);
}

void timed_attacker_rules(Actor& a) {
    if (a.standing_block != 0 && a.anim == 5) set_actor_anim(a, 1);
}

void scene_panel_rules(Actor& a) {
    for (const PanelLink& link : panel_chain) {
        // The first range holding the animation decides; an animation in no range is left alone.
        if (a.anim < link.first || a.anim > link.last) continue;
        // The wait must be exceeded: a wait of 60 moves on at anim_steps 61.
        if (a.anim_steps > link.wait_steps) {
            set_actor_anim(a, link.next != 0 ? link.next : static_cast<float>(a.anim + 1));
        }
        return;
    }
}

using KindRule = void (*)(Actor&);

KindRule kind_rule(std::int16_t kind) {
    switch (kind) {
    case ActorKind::player: return player_rules;
    case ActorKind::stage_boss: return stage_boss_rules;
    case ActorKind::sine_flyer: return sine_flyer_rules;
    case ActorKind::projectile_catcher: return projectile_catcher_rules;
    case ActorKind::timed_attacker: return timed_attacker_rules;
    case ActorKind::scene_panel: return scene_panel_rules;
    default: return nullptr;
    }
}

void move_character(Actor& a) {
    if (a.kind == ActorKind::left_pinned) {
        a.x = camera.left + pin_offset;
        a.y = camera.bottom;
        return;
    }
    move_by_velocity(a);
    if (KindRule rule = kind_rule(a.kind)) rule(a);
}

}  // namespace

// List entries are whole slot numbers: the cast is exact.
void move_actors() {
    // The list ends at its first 0 entry; index 0 is never read.
    for (std::size_t k = 1; active_characters[k] != 0; ++k) {
        move_character(rt_at(characters, static_cast<std::int64_t>(active_characters[k])));
    }
}
