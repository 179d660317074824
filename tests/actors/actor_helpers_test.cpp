// The actor helpers: the relative position code with its gaps, is-multiple,
// the velocity setter, the in-view test, step-toward, the random pick, the
// enemy formations and the spawn on a block.
#include "actors/actor_helpers.h"

#include <gtest/gtest.h>

#include <set>

#include "actors/block.h"
#include "actor_fixture.h"
#include "platform/rt_number.h"
#include "platform/rt_time.h"

namespace {

class ActorHelpers : public testing::Test {
protected:
    // The camera spans x 1000..1959 and y 260..799, a 960 × 540 view. The clock starts at ten
    // o'clock for the random picks.
    void SetUp() override {
        reset_world(ten_o_clock_ms);
        camera.left = 1000;
        camera.right = 1959;
        camera.top = 260;
        camera.bottom = 799;
    }
};

// Horizontal band limits are 80, 240 and 400 and belong to the inner band. A fraction between two
// whole-number limits, such as 80.5, falls in no band, while anything past 400 stays in the outer
// band.
TEST_F(ActorHelpers, RelativePositionCodeBands) {
    struct Case {
        float x1, y1, x2, y2, code;
    } cases[] = {
        {500, 300, 0, 0, 40000}, {0, 0, 500, 300, -4},  {80, 0, 0, 0, 100},
        {-80, 0, 0, 0, 100},     {-81, 0, 0, 0, -200},  {81, 0, 0, 0, 200},
        {240, 0, 0, 0, 200},     {241, 0, 0, 0, 300},   {400, 0, 0, 0, 300},
        {401, 0, 0, 0, 400},     {-240, 0, 0, 0, -200}, {-241, 0, 0, 0, -300},
        {-400, 0, 0, 0, -300},   {-401, 0, 0, 0, -400}, {-1000, 5, 0, 0, -4000},
        // the fractional gaps between bands
        {80.5f, 0, 0, 0, 0},     {240.5f, 0, 0, 0, 0},  {-80.5f, 0, 0, 0, 0},
        {-240.5f, 0, 0, 0, 0},   {400.5f, 0, 0, 0, 400},
        // vertical bands: +200 belongs to 1000, exactly -200 to none
        {0, 200, 0, 0, 1000},    {0, 201, 0, 0, 10000}, {0, 0.5f, 0, 0, 1000},
        {0, -0.5f, 0, 0, 10},    {0, -199, 0, 0, 10},   {0, -200, 0, 0, 0},
        {0, -201, 0, 0, 1},      {-300, -300, 0, 0, -3},
    };
    // The inputs go into the failure message so a wrong row can be found.
    for (const Case& c : cases) {
        EXPECT_EQ(relative_position_code(c.x1, c.y1, c.x2, c.y2), c.code)
            << c.x1 << ", " << c.y1 << " from " << c.x2 << ", " << c.y2;
    }
}

// A zero divisor counts as a multiple only when the dividend is also zero. Negative and fractional
// values are tested as exact multiples.
TEST_F(ActorHelpers, IsMultiple) {
    struct Case {
        float a, b, result;
    } cases[] = {
        {0, 3, 1},   {9, 3, 1},   {10, 3, 0}, {7.5f, 2.5f, 1}, {-6, 3, 1},
        {-1, 3, 0},  {240, 80, 1}, {0, 0, 1}, {5, 0, 0},       {3, 0.5f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_multiple(c.a, c.b), c.result) << c.a << " / " << c.b;
    }
}

// The speed is passed by reference, so for a left-facing actor the caller's variable is negated as
// well. A negative vy clears ground_counter.
TEST_F(ActorHelpers, VelocityMirrorsTheCallersSpeedForALeftFacingActor) {
    Actor a{};
    a.facing = Facing::left;
    a.ground_counter = 1;
    float vx = 400;
    set_actor_velocity(a, vx, 0);
    EXPECT_EQ(a.vx, -400);
    EXPECT_EQ(vx, -400);
    EXPECT_EQ(a.vy, 0);
    EXPECT_EQ(a.ground_counter, 1);  // not upward: kept
    set_actor_velocity(a, 100, -1);
    EXPECT_EQ(a.vx, -100);
    EXPECT_EQ(a.vy, -1);
    EXPECT_EQ(a.ground_counter, 0);

    a.facing = Facing::right;
    vx = 400;
    set_actor_velocity(a, vx, 250);
    EXPECT_EQ(a.vx, 400);
    EXPECT_EQ(vx, 400);
}

// Each edge of the camera counts as outside. At 1000.00000001 the x rounds to exactly 1000 in
// single precision, so the actor is on the edge and out of view.
TEST_F(ActorHelpers, InViewIsStrictOnEveryEdgeWithTheFeetInSinglePrecision) {
    struct Case {
        double x, y;
        float in_view;
    } cases[] = {
        {1500, 500, 1}, {1000, 500, 0}, {1959, 500, 0}, {1500, 260, 0},
        {1500, 799, 0}, {1000.5, 260.5, 1},
        {1000.00000001, 500, 0},  // rounds onto the edge
    };
    for (const Case& c : cases) {
        Actor a{};
        a.x = c.x;
        a.y = c.y;
        EXPECT_EQ(is_actor_in_view(a), c.in_view) << c.x << ", " << c.y;
    }
}

// A value equal to its target moves away by one step: 10 toward 10 with step 3 gives 13. From 11
// the step passes the target and lands on 8.
TEST_F(ActorHelpers, StepTowardOvershootsAndSwingsAroundTheTarget) {
    struct Case {
        double value, target, step, result;
    } cases[] = {
        {10, 10, 3, 13}, {13, 10, 3, 10}, {11, 10, 3, 8}, {-5, 0, 2, -3}, {0.5, 0, 1, -0.5},
    };
    for (const Case& c : cases) {
        double v = c.value;
        step_toward(v, c.target, c.step);
        EXPECT_EQ(v, c.result) << c.value << " toward " << c.target;
    }
}

// Each pick reseeds from the time of day, so the clock moves on by more
// than one 1/18.2 s timer tick between picks.
std::set<float> picks(std::string_view list, int n) {
    std::set<float> seen;
    for (int i = 0; i < n; ++i) {
        // 60 ms is more than one timer tick of 1000 / 18.2 ≈ 54.9 ms, so each pick sees a new
        // seed.
        headless_advance_ms(60);
        seen.insert(pick_from_list(list));
    }
    return seen;
}

// The draw counts are large enough for every allowed entry to be seen.
TEST_F(ActorHelpers, PickFromListDrawsOnlyItsEntries) {
    EXPECT_EQ(picks("2,4,", 60), (std::set<float>{2, 4}));
    EXPECT_EQ(picks("3,", 10), (std::set<float>{3}));
    EXPECT_EQ(picks("7", 10), (std::set<float>{0}));  // no comma: no entry
    EXPECT_EQ(picks("", 10), (std::set<float>{0}));
    // An entry that does not read as a number gives 0.
    EXPECT_EQ(picks("5,x,", 60), (std::set<float>{0, 5}));
    EXPECT_EQ(picks(" 1 2 , 2.5,", 60), (std::set<float>{12, 2}));  // rt_val, ties to even
    // Only the first ten entries count.
    EXPECT_EQ(picks("1,2,3,4,5,6,7,8,9,10,11,12,", 400),
              (std::set<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// The clock does not move between the calls. Reseeding from the same timer value and drawing once
// reproduces the generator's state after the pick, so the pick made exactly one draw after
// reseeding.
TEST_F(ActorHelpers, PickFromListReseedsTheSharedGenerator) {
    pick_from_list("1,2,");
    float after_pick = rt_rnd();
    rt_randomize(rt_timer());
    rt_rnd();
    EXPECT_EQ(rt_rnd(), after_pick);
}

TEST_F(ActorHelpers, FormationsOnAStageObject) {
    // The grunt stands 200 above the stage object (450 → 250), and at 900 it is 500 above (900 →
    // 400).
    spawn_enemy_group(2, 4, 5200, 450);
    EXPECT_EQ(characters[2].kind, ActorKind::stage_object);
    EXPECT_EQ(characters[2].x, 5200);
    EXPECT_EQ(characters[2].y, 450);
    EXPECT_EQ(characters[2].width, 190);  // look 4
    EXPECT_EQ(characters[3].kind, ActorKind::grunt);
    EXPECT_EQ(characters[3].y, 250);
    EXPECT_EQ(characters[3].anim, 6);
    EXPECT_EQ(characters[3].variant, 2);
    EXPECT_EQ(characters[3].facing, Facing::left);

    spawn_enemy_group(3, 4.4f, 100, 900);  // kind rounded
    EXPECT_EQ(characters[4].width, 160);   // look 2
    EXPECT_EQ(characters[5].kind, ActorKind::grunt);
    EXPECT_EQ(characters[5].y, 400);

    spawn_enemy_group(4, 4, 100, 900);
    spawn_enemy_group(1.5f, 4, 100, 900);
    EXPECT_EQ(characters[6].kind, 0);
}

TEST_F(ActorHelpers, AStageObjectIsStillCreatedWhenTheGruntIsRefused) {
    // With 71 active characters the grunt's spawn is refused, yet the stage object is made and
    // last_spawned stays on it.
    active_character_count = 71;
    spawn_enemy_group(2, 4, 5200, 450);
    EXPECT_EQ(characters[2].kind, ActorKind::stage_object);
    EXPECT_EQ(characters[3].kind, 0);
    EXPECT_EQ(last_spawned, 2);
}

TEST_F(ActorHelpers, WalkerEntersBeyondTheRightEdgeWalking) {
    // The given position is ignored. x is the camera's right edge plus 100 (1959 → 2059), and y is
    // its bottom minus 200 (799 → 599).
    spawn_enemy_group(1, 4, 0, 0);
    const Actor& a = characters[2];
    EXPECT_EQ(a.kind, ActorKind::grunt);
    EXPECT_EQ(a.x, 2059);
    EXPECT_EQ(a.y, 599);
    EXPECT_EQ(a.facing, Facing::left);
    EXPECT_EQ(a.anim, a.anim_walk);
    EXPECT_EQ(a.anim, 2);
}

TEST_F(ActorHelpers, ARefusedWalkerChangesNoOtherCharacter) {
    characters[7].kind = ActorKind::static_target;
    characters[7].slot = 7;
    characters[7].anim = 3;
    characters[7].anim_walk = 9;
    last_spawned = 7;
    // The refused spawn must leave slot 7, named by last_spawned, untouched.
    active_character_count = 71;
    spawn_enemy_group(1, 4, 0, 0);
    EXPECT_EQ(characters[7].anim, 3);
    EXPECT_EQ(characters[2].kind, 0);
    EXPECT_EQ(last_spawned, 7);
}

TEST_F(ActorHelpers, SpawnOnABlockTop) {
    // The block spans x 100..300 and becomes slot 1.
    add_block(4, 100, 300, 500, 530, 480, 530);
    ASSERT_EQ(last_spawned, 1);
    // A fraction of 0.25 along the block's width places the actor at 100 + 0.25 × 200 = 150.
    spawn_character_on_block(ActorKind::prop, 1, 0.25f, 2, 7, 0);
    const Actor& a = characters[last_spawned];
    EXPECT_EQ(a.kind, ActorKind::prop);
    EXPECT_EQ(a.x, 150);
    EXPECT_EQ(a.y, 500);  // the top-left corner's y, whatever the slope
    EXPECT_EQ(a.anim, 7);

    spawn_character_on_block(ActorKind::prop, 1.4f, 1, 2, 7, 0);  // block rounded
    EXPECT_EQ(characters[last_spawned].x, 300);
}

}  // namespace
