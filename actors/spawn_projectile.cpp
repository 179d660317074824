/*
 * Creates short-lived actors in one of two pools, chosen by an exact float compare.
 * spawn_projectile routes each request to spawn_player_shot or spawn_simple_object. Both take the
 * first free slot through first_free and reset it with place. place writes position, previous
 * position, animation, frame 1, facing and the clock. Shots then get a 16-pixel box, a power and
 * an impact animation from projectile_looks, and their animation is started. Simple objects of
 * kinds 1 to 3 get a size, animation ids and a sound.
 */
#include "actors/spawn_projectile.h"

#include <array>

#include "actors/anim_numbers.h"
#include "actors/animation.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"

namespace {

constexpr std::size_t last_projectile_slot = 99;  // slot 100 stays empty
constexpr std::size_t last_simple_object_slot = 100;
constexpr std::int16_t projectile_size = 16;
constexpr std::int16_t default_impact_anim = ProjectileAnim::burst;

// Start animations that change the defaults (exact whole values only).
struct ProjectileLook {
    float start_anim;
    std::int16_t impact_anim;
    std::int16_t power;
};
// Every entry is checked with no break. The start animations differ, so at most one applies; for
// start 9, power becomes 2 and the impact stays the default.
constexpr std::array<ProjectileLook, 6> projectile_looks = {{
    {7, 11, 1},
    {9, default_impact_anim, 2},
    {13, 11, 1},
    {15, 17, 1},
    {19, default_impact_anim, 2},
    {21, 21, 1},
}};

// Sizes of simple objects by SimpleObjectKind 1..3; 0 has none.
constexpr std::array<std::int16_t, 4> simple_object_size = {0, 8, 14, 4};

// Slot 0 is never handed out. On a full pool the slot variable ends at last_slot + 1.
Actor* first_free(ActorPool& pool, std::size_t last_slot, std::size_t& slot) {
    for (slot = 1; slot <= last_slot; ++slot) {
        if (pool[slot].kind == 0) return &pool[slot];
    }
    return nullptr;
}

void place(Actor& a, std::int16_t kind, float x, float y, float facing, float anim) {
    // Clearing the whole record first means unwritten fields start from Actor's defaults, not from
    // the previous occupant's values.
    a = Actor{};
    a.kind = kind;
    a.x = x;
    a.y = y;
    a.prev_x = x;
    a.prev_y = y;
    a.anim = rt_cint16(anim);
    a.frame = 1;
    a.facing = rt_cint16(facing);
    a.frame_start = game_clock;
}

void spawn_player_shot(std::int16_t kind, float x, float y, float facing, float anim, float motion) {
    std::size_t slot = 0;
    Actor* a = first_free(projectiles, last_projectile_slot, slot);
    if (a == nullptr) return;
    place(*a, kind, x, y, facing, anim);
    a->slot = static_cast<std::int16_t>(slot);
    a->motion = rt_cint16(motion);
    a->power = 1;
    a->width = projectile_size;
    a->height = projectile_size;
    a->anim_defeat = default_impact_anim;
    for (const ProjectileLook& look : projectile_looks) {
        // The compare is exact: a start animation of 7.4 matches no entry, so it keeps power 1 and
        // the default impact.
        if (anim != look.start_anim) continue;
        a->anim_defeat = look.impact_anim;
        a->power = look.power;
    }
    // The number already in place keeps the animation's start time at 0.
    set_actor_anim(*a, anim);
}

void spawn_simple_object(std::int16_t kind, float x, float y, float facing, float anim) {
    std::size_t slot = 0;
    Actor* a = first_free(simple_objects, last_simple_object_slot, slot);
    if (a == nullptr) return;
    place(*a, kind, x, y, facing, anim);
    // Kinds outside 1..3 keep the cleared size and ids and play no sound. This return also keeps
    // kind inside simple_object_size's bounds.
    if (kind < SimpleObjectKind::straight || kind > SimpleObjectKind::aimed) return;
    a->width = simple_object_size[static_cast<std::size_t>(kind)];
    a->height = a->width;
    a->anim_idle = 1;
    a->anim_defeat = 2;
    a->anim_death = 3;
    // A zero in sound slot 1 means nothing is loaded, so nothing plays.
    if (sounds[1] != 0) rt_sound_play(rt_cint32(sounds[1]));
}

}  // namespace

void spawn_projectile(std::int16_t kind, float x, float y, float facing, float anim, float motion,
                      float pool) {
    // Any other pool value, such as 0 or 1.5, spawns nothing.
    if (pool == SpawnPool::projectile) {
        spawn_player_shot(kind, x, y, facing, anim, motion);
    } else if (pool == SpawnPool::simple_object) {
        spawn_simple_object(kind, x, y, facing, anim);
    }
}
