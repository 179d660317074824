// The block collision pass: projectiles and simple objects stop at the
// first contact, characters meet every block, keep their ground counter and
// standing block, the player collects triggers, carriers drag their block.
#include "physics/block_collision.h"

#include <gtest/gtest.h>

#include "actors/animation.h"
#include "actors/spawn_projectile.h"
#include "headless.h"
#include "mover.h"
#include "physics/active_lists.h"
#include "physics/physics_prestep.h"
#include "shell/shared_state.h"

namespace {

class BlockCollisionPass : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
    }

    // Adds a block whose left and right sides share one top and one bottom, so both edges are
    // level, and returns the slot add_block leaves in last_spawned.
    static std::int16_t block(std::int16_t type, float left, float right, float top, float bottom) {
        add_block(type, left, right, top, bottom, top, bottom);
        return last_spawned;
    }

    // A 50 x 100 actor that moved from (px, py) to (x, y) in this step.
    static Actor& place(Actor& a, std::int16_t slot, std::int16_t kind, double px, double py, double x, double y) {
        mover(a, slot, kind, px, py, x, y);
        // Animation numbers of 1000 stay clear of the actor's anim, so a landing leaves anim as it
        // is; the contact cases show anim equal to anim_airborne being switched to 1 on landing.
        a.anim_head_bump = 1000;
        a.anim_airborne = 1000;
        return a;
    }

    static Actor& character(std::int16_t slot, std::int16_t kind, double px, double py, double x, double y) {
        return place(characters[slot], slot, kind, px, py, x, y);
    }
};

// The lander's feet cross the floor's top, going from 195 to 205 past 200, so it is set on the top
// and its counter goes from -5 to 1. The flyer touches nothing, and its counter drops by one, from
// -5 to -6.
TEST_F(BlockCollisionPass, GroundCounterRisesToOneOnLandingElseFalls) {
    const std::int16_t floor = block(4, 0, 400, 200, 230);
    Actor& lander = character(4, ActorKind::grunt, 100, 195, 100, 205);
    lander.ground_counter = -5;
    Actor& flyer = character(5, ActorKind::grunt, 300, 50, 300, 60);
    flyer.ground_counter = -5;
    build_active_lists();
    collide_actors_with_blocks();
    EXPECT_EQ(lander.ground_counter, 1);
    EXPECT_EQ(lander.standing_block, floor);
    EXPECT_EQ(lander.y, 200);
    EXPECT_EQ(flyer.ground_counter, -6);
    EXPECT_EQ(flyer.standing_block, 0);
}

// The feet pass the floor's top at 300, and the right edge, 276 + 25 = 301, passes the wall's left
// side at 300. The actor is set on the floor and pushed back to 274, with its edge at 299, and the
// push does not undo the landing.
TEST_F(BlockCollisionPass, LandingOnOneAndPushedByAnotherStillCountsAsLanded) {
    const std::int16_t floor = block(4, 0, 1000, 300, 330);
    block(4, 300, 500, 100, 290);  // a wall standing on the floor
    Actor& a = character(4, ActorKind::grunt, 270, 296, 276, 305);
    a.ground_counter = -2;
    build_active_lists();
    collide_actors_with_blocks();
    EXPECT_EQ(a.ground_counter, 1);
    EXPECT_EQ(a.standing_block, floor);
    EXPECT_EQ(a.y, 300);
    EXPECT_EQ(a.x, 274);
}

// Both triggers overlap the player in one pass. Each one is freed and adds one to the scene step,
// taking it from 3 to 5, and the step timer is reset to 0. A trigger gives no landing, so the
// counter goes from 0 to -1.
TEST_F(BlockCollisionPass, PlayerCollectsEveryTriggerTouched) {
    const std::int16_t first = block(BlockType::trigger, 0, 400, 200, 230);
    const std::int16_t second = block(BlockType::trigger, 50, 150, 150, 260);
    scene_state.step = 3;
    scene_state.step_timer = 40;
    Actor& player = character(1, ActorKind::player, 100, 195, 100, 205);
    player.ground_counter = 0;
    build_active_lists();
    collide_actors_with_blocks();
    EXPECT_EQ(scene_state.step, 5);
    EXPECT_EQ(scene_state.step_timer, 0);
    EXPECT_EQ(blocks[first].type, BlockType::free);
    EXPECT_EQ(blocks[second].type, BlockType::free);
    EXPECT_EQ(player.y, 205) << "a trigger does not move the player";
    EXPECT_EQ(player.ground_counter, -1) << "a trigger is no landing";

    // Collected: the same step again touches nothing.
    collide_actors_with_blocks();
    EXPECT_EQ(scene_state.step, 5);
}

// A grunt over the trigger leaves both the trigger and step 255 alone. The player added at slot 1
// collects it, and the step wraps from 255 to 0.
TEST_F(BlockCollisionPass, SceneStepWrapsAndOthersIgnoreTriggers) {
    const std::int16_t trigger = block(BlockType::trigger, 0, 400, 200, 230);
    scene_state.step = 255;
    character(4, ActorKind::grunt, 100, 195, 100, 205);
    build_active_lists();
    collide_actors_with_blocks();
    EXPECT_EQ(scene_state.step, 255);
    EXPECT_EQ(blocks[trigger].type, BlockType::trigger);

    character(1, ActorKind::player, 100, 195, 100, 205);
    build_active_lists();
    collide_actors_with_blocks();
    EXPECT_EQ(scene_state.step, 0);
}

// The shot over the one-way tile passes and keeps anim 3. The one over solid ground takes its
// anim_defeat, 5, and is not snapped to the top.
TEST_F(BlockCollisionPass, ProjectileImpactAndOneWayTiles) {
    block(BlockType::tile_one_way, 0, 400, 200, 230);
    block(BlockType::solid, 600, 800, 200, 230);
    Actor& through = place(projectiles[1], 1, ActorKind::shot, 100, 195, 100, 205);
    through.anim_defeat = 5;
    Actor& stopped = place(projectiles[2], 2, ActorKind::shot, 700, 195, 700, 205);
    stopped.anim_defeat = 5;
    build_active_lists();
    collide_actors_with_blocks();
    EXPECT_EQ(through.anim, 3);
    EXPECT_EQ(stopped.anim, 5);
    EXPECT_EQ(stopped.y, 205) << "shots stay where they touched";
}

// Contact sets the simple object's kind to 0, even against a one-way tile.
TEST_F(BlockCollisionPass, SimpleObjectVanishesOnContact) {
    block(BlockType::tile_one_way, 0, 400, 200, 230);
    Actor& s = place(simple_objects[1], 0, SimpleObjectKind::straight, 100, 195, 100, 205);
    build_active_lists();
    collide_actors_with_blocks();
    EXPECT_EQ(s.kind, 0);
}

// A shot in the character pool gets both results: its impact animation from anim_defeat, and a
// landing that records the floor and sets the counter to 1.
TEST_F(BlockCollisionPass, CharacterShotLandsAndStartsImpact) {
    const std::int16_t floor = block(4, 0, 400, 200, 230);
    Actor& shot = character(6, ActorKind::shot, 100, 195, 100, 205);
    shot.anim_defeat = 8;
    build_active_lists();
    collide_actors_with_blocks();
    EXPECT_EQ(shot.anim, 8);
    EXPECT_EQ(shot.standing_block, floor);
    EXPECT_EQ(shot.ground_counter, 1);
}

// The carrier drags its block after its own collisions; the move goes to
// the block's step delta, which carries a rider at the next pre-step.
TEST_F(BlockCollisionPass, CarriedBlockFollowsAndCarriesItsRider) {
    // By the expected numbers, this frame puts the carried block's top-left 50 left of the carrier
    // and 20 above it: a carrier at (1004, 400) gives (954, 380).
    set_anim_script(ActorKind::grunt, 3, 1, "fc c81 xa-50 ya-20 xb50 yb0 z1 0 z2 0 z5 0 z6 0 fn");
    const std::int16_t carried = block(BlockType::solid, 950, 1050, 384, 404);
    Actor& carrier = character(4, ActorKind::grunt, 1000, 400, 1000, 400);
    carrier.frame = 1;
    carrier.carried_block = carried;
    // Listed before the carrier, so it meets the block before it moves.
    Actor& rider = character(3, ActorKind::grunt, 980, 384, 980, 384);
    rider.standing_block = carried;
    rider.ground_counter = 1;
    build_active_lists();
    prestep_actor_physics();  // step deltas to 0
    // The carrier's move this step is made by hand after the pre-step, so the block's step_dx
    // comes from the drag alone: 954 − 950 = 4.
    carrier.x = 1004;
    collide_actors_with_blocks();
    EXPECT_EQ(blocks[carried].top_left_x, 954);
    EXPECT_EQ(blocks[carried].top_left_y, 380);
    EXPECT_EQ(blocks[carried].carrier, 4);
    EXPECT_EQ(blocks[carried].step_dx, 4);
    EXPECT_EQ(last_spawned, carried);

    build_active_lists();
    prestep_actor_physics();
    // The second pre-step moves the rider by the block's step deltas, to 980 + 4 and 384 − 4,
    // while prev_x stays at 980.
    EXPECT_EQ(rider.x, 984);
    EXPECT_EQ(rider.y, 380);
    EXPECT_EQ(rider.prev_x, 980) << "the ride is not part of the swept motion";
}

TEST_F(BlockCollisionPass, ReleaseFreesTheCarriedBlock) {
    // The script differs from the previous case only in z5, set to 1 here. With it, the pass frees
    // the block and clears the carrier's carried_block.
    set_anim_script(ActorKind::grunt, 3, 1, "fc c81 xa-50 ya-20 xb50 yb0 z1 0 z2 0 z5 1 z6 0 fn");
    const std::int16_t carried = block(BlockType::solid, 950, 1050, 384, 404);
    Actor& carrier = character(4, ActorKind::grunt, 1000, 400, 1000, 400);
    carrier.frame = 1;
    carrier.carried_block = carried;
    build_active_lists();
    collide_actors_with_blocks();
    EXPECT_EQ(blocks[carried].type, BlockType::free);
    EXPECT_EQ(carrier.carried_block, 0);
}

}  // namespace
