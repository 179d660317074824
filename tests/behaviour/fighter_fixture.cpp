/*
 * Runs the behaviour pass so that only the watched actor's kind gets its case, and returns the
 * command that case queued for that actor. step sets the file-level watched pointer, runs the pass
 * with watched_kind_only as the case selector, then clears the pointer.
 */
#include "fighter_fixture.h"

#include "actors/kind_table.h"
#include "behaviour/actor_behaviour.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "shell/shared_state.h"

namespace {

const Actor* watched = nullptr;
float watched_command = 0;

void recording_case(Actor& actor) {
    kind_case(actor.kind)(actor);
    // Other actors of the same kind also run; only the watched one's queued command is kept.
    if (&actor == watched) watched_command = queued_command;
}

// Null for every other kind, so the pass leaves them still.
KindCase watched_kind_only(std::int16_t kind) {
    return watched != nullptr && kind == watched->kind && kind_case(kind) != nullptr ? recording_case : nullptr;
}

}  // namespace

float FighterTest::step_at(Actor& actor, std::int16_t t) {
    // The pass increments the timer before the case sees it, so t = 150 stores 149.
    actor.phase_timer = static_cast<std::int16_t>(t - 1);
    return step(actor);
}

float FighterTest::step(Actor& actor) {
    watched = &actor;
    watched_command = 0;
    run_behaviour_pass(watched_kind_only);
    watched = nullptr;
    return watched_command;
}

Actor& place_fighter(std::int16_t kind, float anim, float param, double x, double y, std::int16_t facing) {
    Actor& actor = place_character(5, kind, x, y, facing);
    apply_kind_table(actor, anim, param);
    actor.max_hp = actor.hp;
    actor.anim = static_cast<std::int16_t>(anim);
    actor.frame = 1;
    actor.variant = static_cast<std::int16_t>(param);
    return actor;
}

Actor& place_projectile(std::int16_t slot, double x, double y, double moved) {
    Actor& shot = projectiles[static_cast<std::size_t>(slot)];
    shot = Actor{};
    shot.kind = ActorKind::shot;
    shot.slot = slot;
    shot.x = x;
    // Setting prev_x back by `moved` makes x - prev_x equal `moved`.
    shot.prev_x = x - moved;
    shot.y = y;
    shot.prev_y = y;
    shot.width = 16;
    shot.height = 16;
    return shot;
}
