#include "physics/block_collision.h"

#include "actors/animation.h"
#include "actors/frame_interpreter.h"
#include "physics/block_contact.h"
#include "physics/block_index.h"
#include "platform/rt_checked.h"
#include "shell/shared_state.h"

namespace {

constexpr std::size_t player_slot = 1;

bool hit_a_side_or_top(float hit) { return hit >= BlockHit::landed && hit <= BlockHit::pushed_right; }

// Active-list entries are whole slot numbers, so the cast is the exact
// rounding (and cheap: these run for every actor and block).
std::int16_t listed_slot(float entry) { return static_cast<std::int16_t>(entry); }

// Slot of the block at list position j (the position past the last block
// names the free slot 0).
std::int16_t listed_block(std::int16_t j) { return listed_slot(rt_at(active_blocks, j)); }

void start_impact(Actor& a) {
    if (a.anim != a.anim_defeat) set_actor_anim(a, a.anim_defeat);
}

// The list positions of the blocks near the swept box (block_index.h), in
// list order: the only ones may_touch can let through. Taken again with
// the box, and after anything that may have moved a block (a test can start
// an animation, whose events may create or move blocks).
struct NearBlocks {
    BlockSet set{};

    explicit NearBlocks(const SweptBox& box) { take(box); }
    void take(const SweptBox& box) {
        if (!block_index_current()) build_block_index();
        set = blocks_near(box.left, box.right);
    }
    std::int16_t first() const { return next(0); }
    std::int16_t next(std::int16_t j) const {
        const std::int16_t k = next_block_position(set, j);
        return k <= active_block_count ? k : 0;
    }
};

// Most pairs cannot touch: the swept box rules them out without the full
// test, and is taken again whenever a test may have moved the actor.
void collide_projectile(Actor& p) {
    SweptBox box = swept_box(p);
    NearBlocks near(box);
    for (std::int16_t j = near.first(); j != 0; j = near.next(j)) {
        const Block& b = rt_at(blocks, listed_block(j));
        if (b.type == BlockType::free || b.type == BlockType::tile_one_way) continue;
        if (!may_touch(box, b)) continue;
        if (hit_a_side_or_top(collide_actor_with_block(p, b))) {
            start_impact(p);
            return;
        }
        box = swept_box(p);
        near.take(box);
    }
}

void collide_simple_object(Actor& s) {
    SweptBox box = swept_box(s);
    NearBlocks near(box);
    for (std::int16_t j = near.first(); j != 0; j = near.next(j)) {
        const Block& b = rt_at(blocks, listed_block(j));
        if (b.type == BlockType::free) continue;
        if (!may_touch(box, b)) continue;
        if (hit_a_side_or_top(collide_actor_with_block(s, b))) {
            s.kind = 0;
            return;
        }
        box = swept_box(s);
        near.take(box);
    }
}

void collect_trigger(Block& trigger) {
    scene_state.step = static_cast<std::uint8_t>(scene_state.step + 1);  // wraps at 255
    scene_state.step_timer = 0;
    trigger.type = BlockType::free;
}

void collide_character(std::size_t c) {
    Actor& a = rt_at(characters, static_cast<std::int64_t>(c));
    bool landed = false;
    SweptBox box = swept_box(a);
    NearBlocks near(box);
    for (std::int16_t j = near.first(); j != 0; j = near.next(j)) {
        const std::int16_t slot = listed_block(j);
        Block& b = rt_at(blocks, slot);
        if (b.type == BlockType::free) continue;
        if (!may_touch(box, b)) continue;
        const float hit = collide_actor_with_block(a, b);
        box = swept_box(a);
        if (hit == BlockHit::landed) {
            a.standing_block = slot;
            landed = true;
        }
        if (c == player_slot && hit == BlockHit::trigger) collect_trigger(b);
        if (a.kind == ActorKind::shot && hit_a_side_or_top(hit)) start_impact(a);
        near.take(box);
    }
    a.ground_counter = static_cast<std::int16_t>(landed ? 1 : a.ground_counter - 1);
    // After its own collisions, so later characters meet the block where
    // it now is.
    if (a.carried_block != 0) {
        run_frame_script(a, anim_script(a.kind, a.anim, a.frame).parsed, FramePass::carried_block);
    }
}

}  // namespace

void collide_actors_with_blocks() {
    build_block_index();  // the list is new in every step
    for (std::size_t k = 1; active_projectiles[k] != 0; ++k) {
        collide_projectile(rt_at(projectiles, listed_slot(active_projectiles[k])));
    }
    for (std::size_t k = 1; active_simple_objects[k] != 0; ++k) {
        collide_simple_object(rt_at(simple_objects, listed_slot(active_simple_objects[k])));
    }
    for (std::size_t k = 1; active_characters[k] != 0; ++k) {
        collide_character(static_cast<std::size_t>(listed_slot(active_characters[k])));
    }
}
