#include "actors/spawn_character.h"

#include <array>

#include "actors/animation.h"
#include "actors/kind_table.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// Crowd caps: the count is the one taken when the active lists were last
// built, so creations within a step do not raise it.
struct SpawnCap {
    std::int16_t kind;
    std::int16_t above;    // refused while active_character_count > above
    bool anim_is_5;        // only when anim = 5
    bool anim_below_7;     // only when anim < 7
};

constexpr std::array<SpawnCap, 7> spawn_caps{{
    {ActorKind::grunt, 70, false, false},
    {ActorKind::dodger, 70, false, false},
    {ActorKind::closing_attacker, 70, false, false},
    {ActorKind::timed_attacker, 70, false, false},
    {ActorKind::hover_attacker, 70, true, false},
    {ActorKind::shot, 90, false, false},
    {ActorKind::prop, 90, false, true},
}};

bool refused(std::int16_t kind, float anim) {
    for (const SpawnCap& cap : spawn_caps) {
        if (cap.kind != kind || active_character_count <= cap.above) continue;
        if (cap.anim_is_5 && anim != 5.0f) continue;
        if (cap.anim_below_7 && !(anim < 7.0f)) continue;
        return true;
    }
    return false;
}

// 0 when every slot searched is taken.
std::int16_t free_character_slot(std::int16_t kind) {
    if (kind == ActorKind::player) return 1;
    std::int16_t first = kind < 2 ? 1 : 2;
    for (std::int16_t k = first; k < static_cast<std::int16_t>(pool_slots); ++k) {
        if (characters[k].kind == 0) return k;
    }
    return 0;
}

void set_creation_fields(Actor& a, std::int16_t slot, std::int16_t kind, float x, float y,
                         float facing, float anim, float param) {
    a.slot = slot;
    a.kind = kind;
    a.x = a.prev_x = x;
    a.y = a.prev_y = y;
    a.anim = rt_cint16(anim);
    a.frame = 1;
    a.facing = rt_cint16(facing);
    a.frame_start = game_clock;
    a.layer = ActorLayer::created;
    a.variant = rt_cint16(param);
    a.power = 1;
}

}  // namespace

bool try_spawn_character(std::int16_t kind, float x, float y, float facing, float anim,
                         float param) {
    if (refused(kind, anim)) return false;
    std::int16_t slot = free_character_slot(kind);
    if (slot == 0) return false;
    Actor& actor = characters[slot];
    actor = Actor{};
    set_creation_fields(actor, slot, kind, x, y, facing, anim, param);
    apply_kind_table(actor, anim, param);
    actor.max_hp = actor.hp;
    // The number is already in place, so the animation's age stays 0 (not
    // the creation time); frame 1's header and events run now, and may
    // spawn further characters or clear this one.
    set_actor_anim(actor, anim);
    last_spawned = actor.slot;
    return true;
}

void spawn_character(std::int16_t kind, float x, float y, float facing, float anim, float param) {
    try_spawn_character(kind, x, y, facing, anim, param);
}
