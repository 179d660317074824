// The physics pre-step: stuck counter, step start, riding, gravity with
// its gate and clamps, resting, ground friction and getting up.
#include "physics/physics_prestep.h"

#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "physics/active_lists.h"
#include "shell/shared_state.h"

namespace {

// Every test starts from a reset headless platform and game state, with gravity 2000, ground
// friction 0.6f and a step of 0.016 s. Gravity therefore adds 2000 * 0.016 = 32 to vy each step,
// as in 790 to 822.
class PhysicsPrestep : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
        gravity = 2000;
        ground_friction = 0.6f;
        step_dt = 0.016f;
    }

    // A listed character in slot 4 at (100, 200), in state 1.
    static Actor& listed_actor() {
        // The actor is written into the global characters array first, and build_active_lists runs
        // last, so the pre-step finds it listed. A test that changes kind afterwards leaves the
        // lists as they were built.
        Actor& a = characters[4];
        a = Actor{};
        a.kind = ActorKind::grunt;
        a.slot = 4;
        a.state = 1;
        a.x = a.prev_x = 100;
        a.y = a.prev_y = 200;
        // A counter of -20 puts the actor well past the 7-step window after leaving the ground, so
        // friction and riding are off unless a test sets the counter. anim_settle and anim_death
        // get values no animation in these tests uses.
        a.ground_counter = -20;
        a.anim = 3;
        a.anim_settle = 1000;
        a.anim_death = 1001;
        build_active_lists();
        return a;
    }
};

struct VerticalCase {
    const char* name;
    std::int16_t state;
    std::int16_t ground_counter;
    double vy_before;
    double vy_after;
};

// Traced in state 1 while airborne: 790 is below the 800 gate and gains 32; 800 gains nothing; 950
// is past the gate and is clamped to 900; -700 is clamped to -600. A counter of 1 (resting) zeroes
// vy. Floating, vulnerable and state 12 get no gravity but are still clamped (1000 to 900).
// Knocked-down and immune actors fall.
const VerticalCase vertical_cases[] = {
    {"GravityBelowGate", 1, -20, 790, 822},
    {"NoGravityAtGate", 1, -20, 800, 800},
    {"FallClamp", 1, -20, 950, 900},
    {"RiseClamp", 1, -20, -700, -600},
    {"Floating", ActorState::floating, -20, 100, 100},
    {"Vulnerable", ActorState::vulnerable, -20, 100, 100},
    {"KnockedDownFalls", ActorState::knocked_down, -20, 100, 132},
    {"ImmuneFalls", ActorState::immune, -20, 100, 132},
    {"State12Floats", 12, -20, 100, 100},
    {"LandedRests", 1, 1, 500, 0},
    {"FloatingStillClamped", ActorState::floating, -20, 1000, 900},
};

class PrestepVertical : public PhysicsPrestep, public testing::WithParamInterface<VerticalCase> {};

// State, counter and vy are set after listed_actor so they override its defaults before the single
// pre-step.
TEST_P(PrestepVertical, VerticalSpeed) {
    const VerticalCase& c = GetParam();
    Actor& a = listed_actor();
    a.state = c.state;
    a.ground_counter = c.ground_counter;
    a.vy = c.vy_before;
    prestep_actor_physics();
    EXPECT_EQ(a.vy, c.vy_after);
}

// The case's name becomes the test name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, PrestepVertical, testing::ValuesIn(vertical_cases),
                         [](const testing::TestParamInfo<VerticalCase>& i) { return std::string(i.param.name); });

// ground_counter 1 means resting; negative values count the steps since the actor left the ground.
struct FrictionCase {
    const char* name;
    double vx_before;
    double vy;
    std::int16_t ground_counter;
    std::int16_t state;
    std::int16_t frame_has_move;
    double vx_after;
};

// vy is given after gravity would apply, so states 4+ keep it as given.
const FrictionCase friction_cases[] = {
    {"SlowsOnGround", 20, 0, 1, 1, 0, 20 * static_cast<double>(0.6f)},
    {"StopsBelowTen", 12, 0, 1, 1, 0, 0},
    {"SevenStepsAfterLeaving", 20, 0, -7, 4, 0, 20 * static_cast<double>(0.6f)},
    {"EightStepsAfterLeaving", 20, 0, -8, 4, 0, 20},
    {"NotWhileRising", 20, -100, -3, 4, 0, 20},
    {"RestingCounterOneIgnoresRise", 20, -100, 1, 1, 0, 20 * static_cast<double>(0.6f)},
    {"NotInState12", 20, 0, 1, 12, 0, 20},
    {"State11Still", 20, 0, 1, 11, 0, 20 * static_cast<double>(0.6f)},
    {"NotDuringMoveFrame", 20, 0, 1, 1, 1, 20},
    {"HalfCountsAsZero", 0.5, 0, 1, 1, 0, 0.5},
    {"PointSixDoesNot", 0.6, 0, 1, 1, 0, 0},
};

// Combines the fixture's SetUp with a parameter taken from friction_cases.
class PrestepFriction : public PhysicsPrestep, public testing::WithParamInterface<FrictionCase> {};

// On the ground, vx is multiplied by 0.6f: 20 becomes 12.0000005, and 12 would become 7.2, which
// is below ten and so set to 0. Friction still applies at -7 but not at -8, and not while rising
// (vy < 0) unless the actor is resting. It never applies in state 12 or during a frame with
// movement. A vx of 0.5 rounds to 0, counts as no speed and is left as is. A vx of 0.6 rounds to
// 1, so friction runs and the result (below ten) becomes 0.
TEST_P(PrestepFriction, HorizontalSpeed) {
    const FrictionCase& c = GetParam();
    Actor& a = listed_actor();
    a.vx = c.vx_before;
    a.vy = c.vy;
    a.ground_counter = c.ground_counter;
    a.state = c.state;
    a.frame_has_move = c.frame_has_move;
    prestep_actor_physics();
    EXPECT_EQ(a.vx, c.vx_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrestepFriction, testing::ValuesIn(friction_cases),
                         [](const testing::TestParamInfo<FrictionCase>& i) { return std::string(i.param.name); });

// At counter -7 the actor still rides. prev is taken from the start position (100, 200) before the
// block's step delta (5, -2) moves it to (105, 198). The ride leaves standing_block unchanged, and
// the block's deltas still end the call at zero.
TEST_F(PhysicsPrestep, RidesTheStandingBlockAfterTakingTheStartPosition) {
    add_block(4, 0, 400, 300, 330, 300, 330);
    const std::int16_t b = last_spawned;
    blocks[b].step_dx = 5;
    blocks[b].step_dy = -2;
    Actor& a = listed_actor();
    a.standing_block = b;
    a.ground_counter = -7;
    prestep_actor_physics();
    EXPECT_EQ(a.x, 105);
    EXPECT_EQ(a.y, 198);
    EXPECT_EQ(a.prev_x, 100);
    EXPECT_EQ(a.prev_y, 200);
    EXPECT_EQ(a.standing_block, b);
    EXPECT_EQ(blocks[b].step_dx, 0);
    EXPECT_EQ(blocks[b].step_dy, 0);
}

// At -8 the block is forgotten (standing_block 0) and its step_dx of 5 is not applied.
TEST_F(PhysicsPrestep, ForgetsTheBlockEightStepsAfterLeavingIt) {
    add_block(4, 0, 400, 300, 330, 300, 330);
    const std::int16_t b = last_spawned;
    blocks[b].step_dx = 5;
    Actor& a = listed_actor();
    a.standing_block = b;
    a.ground_counter = -8;
    prestep_actor_physics();
    EXPECT_EQ(a.standing_block, 0);
    EXPECT_EQ(a.x, 100);
}

// The counter compares x with the prev_x left by the previous step, before the pre-step overwrites
// prev_x. With x equal to prev_x and vx 300, the count goes from 2 to 3. Moving x by 1 resets it
// to 0. A vx of 0.5 rounds to zero speed, so an unmoved x does not count.
TEST_F(PhysicsPrestep, StuckCounterMeasuresThePreviousStep) {
    Actor& a = listed_actor();
    a.vx = 300;
    a.stuck_steps = 2;
    prestep_actor_physics();
    EXPECT_EQ(a.stuck_steps, 3) << "x did not change while it had speed";
    a.x = a.x + 1;
    prestep_actor_physics();
    EXPECT_EQ(a.stuck_steps, 0);
    a.vx = 0.5;
    prestep_actor_physics();
    EXPECT_EQ(a.stuck_steps, 0) << "0.5 rounds to 0: no speed";
}

// While resting, an actor showing its settle animation switches to its idle animation.
TEST_F(PhysicsPrestep, SettleAnimationTurnsIdleOnLanding) {
    Actor& a = listed_actor();
    a.anim = 6;
    a.anim_settle = 6;
    a.anim_idle = 2;
    a.ground_counter = 1;
    prestep_actor_physics();
    EXPECT_EQ(a.anim, 2);
}

// At exactly 2.0 s since anim_start nothing changes. At 2.016 s the animation becomes anim_death's
// value of 1001, set by listed_actor.
TEST_F(PhysicsPrestep, KnockedDownGetsUpAfterMoreThanTwoSeconds) {
    Actor& a = listed_actor();
    a.state = ActorState::knocked_down_floating;
    a.anim_start = 10.0;
    game_clock = 12.0;
    prestep_actor_physics();
    EXPECT_EQ(a.anim, 3);
    game_clock = 12.016;
    prestep_actor_physics();
    EXPECT_EQ(a.anim, 1001);
}

// The pre-step copies each block slot's position into prev and zeroes its step deltas. This
// includes slot 50, which holds no block.
TEST_F(PhysicsPrestep, EveryBlockSlotStartsANewStep) {
    add_block(4, 0, 400, 300, 330, 300, 330);
    move_block(1, 3, 4);
    blocks[50].step_dx = 9;  // a free slot is reset too
    prestep_actor_physics();
    EXPECT_EQ(blocks[1].prev_x, 3);
    EXPECT_EQ(blocks[1].prev_y, 304);
    EXPECT_EQ(blocks[1].step_dx, 0);
    EXPECT_EQ(blocks[1].step_dy, 0);
    EXPECT_EQ(blocks[50].step_dx, 0);
}

// The projectile is set before listed_actor builds the lists, so it is listed, yet its vy keeps
// 100. The character with kind 0 gets neither gravity nor a new prev_y.
TEST_F(PhysicsPrestep, RemovedCharactersAndProjectilesAreLeftAlone) {
    projectiles[1].kind = ActorKind::shot;
    projectiles[1].vy = 100;
    Actor& a = listed_actor();
    a.kind = 0;  // removed after the lists were built
    a.vy = 100;
    prestep_actor_physics();
    EXPECT_EQ(a.vy, 100);
    EXPECT_EQ(a.prev_y, 200);
    EXPECT_EQ(projectiles[1].vy, 100);
}

}  // namespace
