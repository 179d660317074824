// The player's projectiles against characters from slot 4 up. A projectile
// ignores invulnerability and cooldowns; each of its attack boxes hits at
// most one character, the first listed that it touches.
#include "actors/animation.h"
#include "behaviour/combat_boxes.h"
#include "behaviour/combat_groups.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t projectile_invulnerable_steps = 2;
// Flies on through what it hits. The test is on the signed value: a
// mirrored piercing shot (-8) ends in its impact like any other.
constexpr std::int16_t piercing_motion = 8;

bool within_reach(std::int64_t slot, const Actor& c) {
    return slot > 3 && c.state < ActorState::knocked_down && c.layer >= 0;
}

void hit(Actor& shot, std::int64_t slot, Actor& c) {
    c.hp = static_cast<std::int16_t>(c.hp - shot.power);
    c.hit_this_step = 1;
    last_hit_character = static_cast<float>(slot);
    if (c.hp < 1) {
        // Every further hit starts the defeat over at its first frame.
        c.ground_counter = 0;
        set_actor_anim(c, c.anim_defeat);
        free_carried_block(c);
    } else if (c.invulnerable_steps < 1) {
        c.invulnerable_steps = projectile_invulnerable_steps;
    }
    if (shot.motion != piercing_motion && shot.anim != shot.anim_defeat) set_actor_anim(shot, shot.anim_defeat);
}

void test_attack_box(Actor& shot, std::int16_t n) {
    const WorldBox attack = world_box(shot, attack_box(n));
    walk_listed_characters(1, [&](std::int64_t slot, Actor& c) {
        if (!within_reach(slot, c) || !hurt_boxes_overlap(c, attack)) return true;
        hit(shot, slot, c);
        return false;
    });
}

}  // namespace

void resolve_projectile_hits() {
    for (std::size_t k = 1; k < active_projectiles.size() && active_projectiles[k] != 0.0f; ++k) {
        Actor& shot = rt_at(projectiles, rt_cint64(active_projectiles[k]));
        // Ended earlier in the step (an impact that ran out, a catch):
        // still listed until the next step.
        if (shot.kind == ActorKind::free) continue;
        const std::int16_t count = read_attack_boxes(shot);
        for (std::int16_t n = 1; n <= count; ++n) test_attack_box(shot, n);
    }
}
