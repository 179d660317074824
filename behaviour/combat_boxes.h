#pragma once
// What every group of the hit resolution shares: boxes placed in the world,
// the inclusive overlap test, reading an actor's boxes from its current
// frame, and the walk over the listed characters.
#include <cstddef>
#include <cstdint>

#include "actors/actor.h"
#include "actors/box.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

// A box in world pixels, single precision (y downward).
struct WorldBox {
    float left;
    float right;
    float top;
    float bottom;
};

// The box placed at the actor: each edge is the double-precision position
// plus the offset, rounded once to single precision.
WorldBox world_box(const Actor& actor, const Box& box);

// Inclusive on every side, so boxes that only share an edge overlap.
inline bool boxes_overlap(const WorldBox& attack, const WorldBox& hurt) {
    return attack.left <= hurt.right && attack.right >= hurt.left && attack.top <= hurt.bottom &&
           attack.bottom >= hurt.top;
}

// Rebuild attack_boxes / hurt_boxes for this actor alone from the frame it
// shows now; the count of boxes read.
std::int16_t read_attack_boxes(Actor& actor);
std::int16_t read_hurt_boxes(Actor& actor);

// Entry n (1-based) of attack_boxes as the last read left it.
const Box& attack_box(std::int16_t n);

// Reads the target's hurt boxes and tests them in list order against the
// attack: true at the first overlap.
bool hurt_boxes_overlap(Actor& target, const WorldBox& attack);

// Frees the block a beaten character carries; the character keeps the
// block's number.
void free_carried_block(const Actor& actor);

// Calls visit(slot, actor) for the listed characters from list position
// `first` up to the terminating 0, passing over those removed earlier in
// the step. visit returns false to end the walk.
template <class Visit>
void walk_listed_characters(std::size_t first, Visit visit) {
    for (std::size_t k = first; k < active_characters.size() && active_characters[k] != 0.0f; ++k) {
        const std::int64_t slot = rt_cint64(active_characters[k]);
        Actor& c = rt_at(characters, slot);
        // Ended earlier in this step, still listed until the next one.
        if (c.kind == ActorKind::free) continue;
        if (!visit(slot, c)) return;
    }
}
