// One actor against one block: the swept geometry in 32-bit floats, the
// corner slack, one-way and top-only blocks, collision classes by layer,
// triggers and the exclusions.
#include "physics/block_contact.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "headless.h"
#include "mover.h"
#include "shell/shared_state.h"

namespace {

// Holds a block's four corners: vertical sides at left_x and right_x, each with its own top and
// bottom y, so the top and bottom may slope. The type picks which collision rules apply.
struct Quad {
    std::int16_t type;
    float left_x, right_x, top_left_y, bottom_left_y, top_right_y, bottom_right_y;
};

// A mover of kind 4, layer 1, 50 x 100 unless the case says otherwise.
struct Mover {
    // These are where the actor stood at the step's start and where it stands now. The landing
    // cases show that x is the horizontal centre and y the feet; vx and vy are the speeds a
    // contact may clear.
    double prev_x, prev_y, x, y;
    double vx = 0, vy = 0;
    std::int16_t kind = ActorKind::grunt;
    std::int16_t layer = 1;
    std::int16_t state = 1;
    std::int16_t anim = 3;
};

// hit is what collide_actor_with_block must return, and x and y are where it leaves the actor.
struct ContactCase {
    const char* name;
    Quad block;
    Mover mover;
    float hit;
    double x, y;  // where the actor ends
};

// A floor from x 0 to 400 with its top at y 200, and a wall whose left
// edge is x 300 (top 100, bottom 400).
constexpr Quad floor4{BlockType::solid, 0, 400, 200, 230, 200, 230};
constexpr Quad wall4{BlockType::solid, 300, 500, 100, 400, 100, 400};

Quad with_type(Quad q, std::int16_t type) {
    q.type = type;
    return q;
}

// The feet go from 195 to 205 across floor4's top at 200, falling at vy 600.
Mover falling_at_100() { return {100, 195, 100, 205, 0, 600}; }
Mover with_layer(Mover m, std::int16_t layer) {
    m.layer = layer;
    return m;
}
// anim defaults to 3, like Mover's own default. Only the shot cases pass other numbers: with anim
// 15 a shot stops on one-way blocks, and with 17 it is put on top and keeps the sides.
Mover with_kind(Mover m, std::int16_t kind, std::int16_t anim = 3) {
    m.kind = kind;
    m.anim = anim;
    return m;
}
Mover with_state(Mover m, std::int16_t state) {
    m.state = state;
    return m;
}

// Landings set y to the top under the probed foot corner. Side pushes leave the near edge one
// pixel off the wall: 274 + 25 = 299 and 526 − 25 = 501. A head bump leaves the head one pixel
// under the bottom: 401 − 100 = 301, below the bottom at 300. Misses and triggers leave the actor
// where it moved.
const ContactCase contact_cases[] = {
    {"FlatLanding", floor4, falling_at_100(), BlockHit::landed, 100, 200},
    // Top rising to the right (slope -0.25): the probe goes to the right
    // foot corner, x 225, where the top is at 143.75.
    {"SlopedLanding", {4, 0, 400, 200, 300, 100, 300}, {200, 140, 200, 160, 0, 600}, BlockHit::landed, 200,
     143.75},
    // Falling to the right (slope 0.25): the left foot corner, x 175.
    {"SlopedLandingOtherWay", {4, 0, 400, 100, 300, 200, 300}, {200, 140, 200, 160, 0, 600},
     BlockHit::landed, 200, 143.75},
    {"HeadBump", {4, 0, 400, 250, 300, 250, 300}, {100, 420, 100, 395, 0, -500}, BlockHit::head, 100, 401},
    {"WallFromTheLeft", wall4, {270, 300, 276, 300, 300, 0}, BlockHit::pushed_left, 274, 300},
    {"WallFromTheRight", wall4, {530, 300, 524, 300, -300, 0}, BlockHit::pushed_right, 526, 300},
    // A top corner 2 pixels above the feet is stepped onto; 4 pixels push.
    {"CornerSlackStepsUp", {4, 300, 500, 298, 400, 298, 400}, {270, 300, 276, 300, 300, 0}, BlockHit::landed,
     276, 298},
    {"CornerBeyondSlackPushes", {4, 300, 500, 296, 400, 296, 400}, {270, 300, 276, 300, 300, 0},
     BlockHit::pushed_left, 274, 300},
    {"OneWayFromAbove", with_type(floor4, BlockType::one_way), falling_at_100(), BlockHit::landed, 100, 200},
    {"OneWayFromBelow", with_type(floor4, BlockType::one_way), {100, 260, 100, 205, 0, -500}, BlockHit::none,
     100, 205},
    {"OneWayWallIsNoWall", {6, 300, 500, 100, 400, 100, 400}, {270, 300, 276, 300, 300, 0}, BlockHit::none,
     276, 300},
    {"FloatingPassesOneWay", with_type(floor4, BlockType::one_way), with_state(falling_at_100(), 4),
     BlockHit::none, 100, 205},
    {"FloatingPassesOneWayTile", with_type(floor4, BlockType::tile_one_way), with_state(falling_at_100(), 4),
     BlockHit::none, 100, 205},
    {"LowerLayerMissesSolid", floor4, with_layer(falling_at_100(), -1), BlockHit::none, 100, 205},
    {"LowerLayerLandsOnLowerFloor", with_type(floor4, BlockType::lower_solid),
     with_layer(falling_at_100(), -1), BlockHit::landed, 100, 200},
    {"NormalLayerMissesLowerFloor", with_type(floor4, BlockType::lower_solid), falling_at_100(),
     BlockHit::none, 100, 205},
    {"NormalLayerMissesUpperFloor", with_type(floor4, BlockType::upper_solid), falling_at_100(),
     BlockHit::none, 100, 205},
    {"Layer3MeetsUpperFloor", with_type(floor4, BlockType::upper_solid_alt), with_layer(falling_at_100(), 3),
     BlockHit::landed, 100, 200},
    {"Layer3MissesLowerFloor", with_type(floor4, BlockType::lower_solid), with_layer(falling_at_100(), 3),
     BlockHit::none, 100, 205},
    {"Layer4MissesSolid", floor4, with_layer(falling_at_100(), 4), BlockHit::none, 100, 205},
    {"Layer4MeetsUpperFloor", with_type(floor4, BlockType::upper_solid), with_layer(falling_at_100(), 4),
     BlockHit::landed, 100, 200},
    {"BackdropNeverCollides", with_type(floor4, BlockType::tile_backdrop), falling_at_100(), BlockHit::none,
     100, 205},
    {"ScenePanelNeverCollides", floor4, with_kind(falling_at_100(), ActorKind::scene_panel), BlockHit::none,
     100, 205},
    {"TriggerFromTheSideLeavesActor", with_type(wall4, BlockType::trigger), {270, 300, 276, 300, 300, 0},
     BlockHit::trigger, 276, 300},
    {"TriggerFromAboveLeavesActor", with_type(floor4, BlockType::trigger), falling_at_100(), BlockHit::trigger,
     100, 205},
    {"ShotStopsWhereItIs", floor4, with_kind(falling_at_100(), ActorKind::shot), BlockHit::landed, 100, 205},
    {"ShotFliesOverOneWay", with_type(floor4, BlockType::one_way), with_kind(falling_at_100(), ActorKind::shot),
     BlockHit::none, 100, 205},
    {"Shot15StopsOnOneWay", with_type(floor4, BlockType::one_way),
     with_kind(falling_at_100(), ActorKind::shot, 15), BlockHit::landed, 100, 205},
    {"Shot17IsPutOnTop", floor4, with_kind(falling_at_100(), ActorKind::shot, 17), BlockHit::landed, 100, 200},
    {"NoRelativeMotionNoContact", floor4, {100, 205, 100, 205, 0, 0}, BlockHit::none, 100, 205},
    // The motion climbs more steeply than the slope: passes upward.
    {"RisingThroughSlope", {4, 0, 400, 200, 300, 100, 300}, {200, 160, 205, 152, 300, -500}, BlockHit::none, 205,
     152},
    // A zero-length edge gives no contact through it: a block of zero
    // width has no top.
    {"ZeroWidthBlockHasNoTop", {4, 100, 100, 200, 230, 200, 230}, falling_at_100(), BlockHit::none, 100, 205},
};

// This fixture makes the same reset as the others, so each table row meets only the block it adds.
class BlockContact : public testing::TestWithParam<ContactCase> {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
    }
};

// Returns the pooled block itself, at the slot add_block reported, so later changes such as
// carrier, top_only or move_block act on what the contact reads.
Block& make_block(const Quad& q) {
    add_block(q.type, q.left_x, q.right_x, q.top_left_y, q.bottom_left_y, q.top_right_y, q.bottom_right_y);
    return blocks[last_spawned];
}

// The actor is a local object at slot 0, outside every pool. A ground counter of -1 marks it
// airborne before contact, and animation numbers of 1000 keep a landing from switching anim unless
// a case sets them.
Actor make_actor(const Mover& m) {
    Actor a;
    mover(a, 0, m.kind, m.prev_x, m.prev_y, m.x, m.y);
    a.layer = m.layer;
    a.state = m.state;
    a.anim = m.anim;
    a.vx = m.vx;
    a.vy = m.vy;
    a.ground_counter = -1;
    a.anim_head_bump = 1000;
    a.anim_airborne = 1000;
    return a;
}

TEST_P(BlockContact, HitAndPosition) {
    const ContactCase& c = GetParam();
    const Block& b = make_block(c.block);
    Actor a = make_actor(c.mover);
    // Every row also checks that vx is unchanged, including the side pushes.
    EXPECT_EQ(collide_actor_with_block(a, b), c.hit);
    EXPECT_EQ(a.x, c.x);
    EXPECT_EQ(a.y, c.y);
    EXPECT_EQ(a.vx, c.mover.vx) << "a side contact keeps the horizontal speed";
}

// Each row runs under its own name, so the names must stay unique and be made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Geometry, BlockContact, testing::ValuesIn(contact_cases),
                         [](const testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

class BlockContactRules : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
    }
};

// The head contact sets vy to 0 for any actor. Only the player in state 5 also loses vx and takes
// anim_head_bump, 40; a grunt in state 5 keeps vx 120 and anim 3.
TEST_F(BlockContactRules, HeadContactStopsRiseAndPlayerInState5Bumps) {
    Block& b = make_block({4, 0, 400, 250, 300, 250, 300});
    Actor a = make_actor({100, 420, 100, 395, 120, -500});
    a.kind = ActorKind::player;
    a.state = 5;
    a.anim_head_bump = 40;
    EXPECT_EQ(collide_actor_with_block(a, b), BlockHit::head);
    EXPECT_EQ(a.vy, 0);
    EXPECT_EQ(a.vx, 0);
    EXPECT_EQ(a.anim, 40);

    Actor other = make_actor({100, 420, 100, 395, 120, -500});
    other.state = 5;
    other.anim_head_bump = 40;
    EXPECT_EQ(collide_actor_with_block(other, b), BlockHit::head);
    EXPECT_EQ(other.vx, 120) << "only the player bumps";
    EXPECT_EQ(other.anim, 3);
}

// An anim equal to anim_airborne, 9 here, becomes 1 on landing, and the falling speed of 600 is
// left as it was.
TEST_F(BlockContactRules, LandingEndsTheAirborneAnimationButKeepsVy) {
    Block& b = make_block(floor4);
    Actor a = make_actor(falling_at_100());
    a.anim = 9;
    a.anim_airborne = 9;
    EXPECT_EQ(collide_actor_with_block(a, b), BlockHit::landed);
    EXPECT_EQ(a.anim, 1);
    EXPECT_EQ(a.vy, 600);
}

// The feet are at 200 before and after, exactly on the top, moving only sideways: touching without
// crossing is no contact.
TEST_F(BlockContactRules, FeetExactlyOnTheTopAreNoContact) {
    Block& b = make_block(floor4);
    Actor a = make_actor({90, 200, 100, 200, 300, 0});
    EXPECT_EQ(collide_actor_with_block(a, b), BlockHit::none);
}

// A platform that rose 10 pixels this step meets an actor standing still
// above its old top: relative to the block the actor fell onto it.
TEST_F(BlockContactRules, RisingPlatformLiftsActorStandingStill) {
    // The top goes from 210 to 200. Feet at 205 were above the old top and are below the new one,
    // so relative to the block the actor crossed the top, and it is set on it at 200.
    Block& b = make_block({4, 0, 400, 210, 240, 210, 240});
    move_block(b.slot, 0, -10);
    Actor a = make_actor({100, 205, 100, 205, 0, 0});
    EXPECT_EQ(collide_actor_with_block(a, b), BlockHit::landed);
    EXPECT_EQ(a.y, 200);
}

// A block is skipped only when it is the actor's own carried_block; with carried_block back at 0,
// the same block is a floor again.
TEST_F(BlockContactRules, OwnCarriedBlockNeverCollides) {
    Block& b = make_block(floor4);
    Actor a = make_actor(falling_at_100());
    a.carried_block = b.slot;
    EXPECT_EQ(collide_actor_with_block(a, b), BlockHit::none);
    a.carried_block = 0;
    EXPECT_EQ(collide_actor_with_block(a, b), BlockHit::landed);
}

// A block whose carrier is 1 lets a state-4 grunt fall through, while a state-4 shot over it still
// lands.
TEST_F(BlockContactRules, PlayerCarriedBlockLetsFloatingActorsThroughButNotShots) {
    Block& b = make_block(floor4);
    b.carrier = 1;
    Actor floating = make_actor(with_state(falling_at_100(), 4));
    EXPECT_EQ(collide_actor_with_block(floating, b), BlockHit::none);
    Actor shot = make_actor(with_kind(with_state(falling_at_100(), 4), ActorKind::shot));
    EXPECT_EQ(collide_actor_with_block(shot, b), BlockHit::landed);
}

// Top-only carried platforms: for kinds 2 and up no sides and no head, and
// only feet that started above the top-left corner land.
TEST_F(BlockContactRules, TopOnlyBlock) {
    Block& b = make_block(wall4);
    b.top_only = 1;
    // The walker's right edge crosses the left side at 300, but it is not pushed and stays at 276.
    // The lander, whose feet start at 95, above the top-left corner at 100, is set on the block.
    Actor walker = make_actor({270, 300, 276, 300, 300, 0});
    EXPECT_EQ(collide_actor_with_block(walker, b), BlockHit::none);
    EXPECT_EQ(walker.x, 276);

    Actor lander = make_actor({350, 95, 350, 105, 0, 600});
    EXPECT_EQ(collide_actor_with_block(lander, b), BlockHit::landed);
    EXPECT_EQ(lander.y, 100);

    Actor player = make_actor({270, 300, 276, 300, 300, 0});
    player.kind = ActorKind::player;
    EXPECT_EQ(collide_actor_with_block(player, b), BlockHit::pushed_left) << "the player meets every side";

    Actor shot17 = make_actor(with_kind({270, 300, 276, 300, 300, 0}, ActorKind::shot, 17));
    EXPECT_EQ(collide_actor_with_block(shot17, b), BlockHit::pushed_left) << "shot 17 keeps the sides";
}

// Only finiteness is checked here, not the hit: snapping against edges of zero length must still
// give numbers, never infinity or NaN.
TEST_F(BlockContactRules, SnappedPositionsAreAlwaysFinite) {
    // Every corner on one point: no edge has a length.
    Block& b = make_block({4, 300, 300, 250, 250, 250, 250});
    Actor a = make_actor({250, 200, 330, 300, 300, 600});
    collide_actor_with_block(a, b);
    EXPECT_TRUE(std::isfinite(a.x));
    EXPECT_TRUE(std::isfinite(a.y));
}

}  // namespace
