#pragma once
// Rules chosen by the animation an actor shows: the first range of
// animation numbers that holds it names the rule; an animation in no range
// needs nothing.
#include <cstdint>
#include <span>

#include "actors/actor.h"

struct AnimRule {
    std::int16_t first;
    std::int16_t last;
    void (*rule)(Actor&);
};

inline void apply_anim_rule(std::span<const AnimRule> rules, Actor& actor) {
    for (const AnimRule& range : rules) {
        if (actor.anim >= range.first && actor.anim <= range.last) {
            range.rule(actor);
            return;
        }
    }
}
