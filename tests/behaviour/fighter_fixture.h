#pragma once
// Stepping one fighter (dodger, flyer, swooper, standing, closing, combo
// attacker, pacer, waking walker, evader) through the behaviour pass and
// seeing the command its case queued. Only the watched actor's kind has
// its case in these passes, so the player and the props a test places keep
// still; the pass still issues the queued command as the game does.
#include <cstdint>

#include "actors/actor.h"
#include "behaviour_fixture.h"

class FighterTest : public BehaviourTest {
protected:
    // One pass in which `actor` sees phase timer t (the value after the
    // pass's own increment); returns the command its case queued, 0 for
    // none.
    float step_at(Actor& actor, std::int16_t t);
    // One pass with the timer as it stands.
    float step(Actor& actor);
};

// The fighter of `kind` in slot 5 with the ids, size and hit points of the
// look that (anim, param) give it, ready, at (x, y), variant `param`.
Actor& place_fighter(std::int16_t kind, float anim, float param, double x, double y,
                     std::int16_t facing = Facing::left);

// A player projectile in `slot` at (x, y) that moved `moved` px in x during
// this step (negative: to the left).
Actor& place_projectile(std::int16_t slot, double x, double y, double moved);
