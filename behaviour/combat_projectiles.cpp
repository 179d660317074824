// The player's projectiles against characters from slot 4 up. A projectile
// ignores invulnerability and cooldowns; each of its attack boxes hits at
// most one character, the first listed that it touches.
#include <array>
#include <limits>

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

// A full pool of shots meets every listed character: reading a character's
// hurt boxes afresh for each shot would be most of a step's work. So the
// characters within reach are listed once, in list order, each with the box
// around all its hurt boxes: an attack box that misses it misses every hurt
// box, and only shots that come near read the boxes again. A hit can change
// any character (an animation starts with its events), so the list is made
// again after one. The last character tested is read again at the end when
// its test was passed over, so hurt_boxes ends as the plain walk leaves it.
struct Reachable {
    std::int64_t slot;
    WorldBox around;
};

struct ReachableList {
    std::array<Reachable, pool_slots> entries{};
    std::size_t count = 0;
    bool known = false;
    std::int64_t last_tested = 0;
    std::int64_t last_read = 0;
};

// Inclusive like boxes_overlap; a box with a NaN edge never overlaps, so it
// is left out (it can widen nothing).
WorldBox box_around_hurt_boxes(Actor& c, std::int16_t count) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    WorldBox around{inf, -inf, inf, -inf};
    for (std::int16_t n = 1; n <= count; ++n) {
        const WorldBox b = world_box(c, hurt_boxes[static_cast<std::size_t>(n)]);
        if (b.left < around.left) around.left = b.left;
        if (b.right > around.right) around.right = b.right;
        if (b.top < around.top) around.top = b.top;
        if (b.bottom > around.bottom) around.bottom = b.bottom;
    }
    return around;
}

void list_reachable(ReachableList& reachable) {
    reachable.count = 0;
    walk_listed_characters(1, [&reachable](std::int64_t slot, Actor& c) {
        if (!within_reach(slot, c)) return true;
        reachable.entries[reachable.count++] = {slot, box_around_hurt_boxes(c, read_hurt_boxes(c))};
        reachable.last_read = slot;
        return true;
    });
    reachable.known = true;
}

void test_attack_box(ReachableList& reachable, Actor& shot, std::int16_t n) {
    const WorldBox attack = world_box(shot, attack_box(n));
    if (!reachable.known) list_reachable(reachable);
    for (std::size_t e = 0; e < reachable.count; ++e) {
        const Reachable& r = reachable.entries[e];
        reachable.last_tested = r.slot;
        if (!boxes_overlap(attack, r.around)) continue;
        Actor& c = characters[static_cast<std::size_t>(r.slot)];
        reachable.last_read = r.slot;
        if (!hurt_boxes_overlap(c, attack)) continue;
        hit(shot, r.slot, c);
        reachable.known = false;
        return;
    }
}

}  // namespace

void resolve_projectile_hits() {
    ReachableList reachable;
    for (std::size_t k = 1; k < active_projectiles.size() && active_projectiles[k] != 0.0f; ++k) {
        Actor& shot = rt_at(projectiles, rt_cint64(active_projectiles[k]));
        // Ended earlier in the step (an impact that ran out, a catch):
        // still listed until the next step.
        if (shot.kind == ActorKind::free) continue;
        const std::int16_t count = read_attack_boxes(shot);
        for (std::int16_t n = 1; n <= count; ++n) test_attack_box(reachable, shot, n);
    }
    if (reachable.last_tested != reachable.last_read) read_hurt_boxes(rt_at(characters, reachable.last_tested));
}
