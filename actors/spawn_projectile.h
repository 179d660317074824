#pragma once
// Short-lived actors: the player's shots in `projectiles` (slots 1..99;
// slot 100 is never filled) and simple hazard objects in `simple_objects`
// (slots 1..100). Takes the first free slot, clears it and writes the
// spawn fields; a full pool or an unknown pool drops the request silently.
// last_spawned is left alone. The motion of both pools belongs to the
// projectile update.
#include <cstdint>

// The pool argument, a float compared exactly.
struct SpawnPool {
    static constexpr float projectile = 1;
    static constexpr float simple_object = 2;
};

// Actor.kind of a record in simple_objects.
struct SimpleObjectKind {
    enum : std::int16_t {
        straight = 1,
        wave = 2,
        aimed = 3,
    };
};

// Projectile: kind, position, facing, animation, motion (rounded, sign
// kept), power (2 for start animations 9 and 19) and impact animation (11
// for 7 and 13, 17 for 15, 21 for 21, else 5; the whole values only), a
// 16 x 16 box; then its animation is started, so frame 1's header and
// events run in the spawning step while its animation start time stays 0.
// Simple object: kind, position, facing and animation only (no animation is
// started); kinds 1..3 get their size and animation ids 1, 2, 3 and play
// sound effect 1 when it is loaded. `motion` is not stored for them.
void spawn_projectile(std::int16_t kind, float x, float y, float facing, float anim, float motion,
                      float pool);
