// The small procedures the behaviour cases share.
#include <gtest/gtest.h>

#include "behaviour/behaviour_helpers.h"
#include "behaviour_fixture.h"

namespace {

using BehaviourHelpers = BehaviourTest;

// Equal x counts as not toward for either facing, and a facing of 0 is never toward.
TEST_F(BehaviourHelpers, FacingTowardNeedsTheOtherOnTheFacedSide) {
    struct Case {
        double ax, bx;
        std::int16_t facing;
        bool toward;
    } cases[] = {
        {100, 200, Facing::right, true}, {100, 200, Facing::left, false}, {300, 200, Facing::left, true},
        {300, 200, Facing::right, false}, {200, 200, Facing::left, false}, {200, 200, Facing::right, false},
        {100, 200, 0, false},
        // Double precision: a hair to the left still counts.
        {200 - 1e-9, 200, Facing::right, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << " -> " << c.bx << " facing " << c.facing);
        // a and b are copies taken from pool slots 4 and 5; the call is given the copies.
        Actor a = place_character(4, ActorKind::grunt, c.ax, 0, c.facing);
        Actor b = place_character(5, ActorKind::grunt, c.bx, 0);
        EXPECT_EQ(is_facing_toward(a, b), c.toward);
    }
}

// With the view from 0 to 959 and width 60, x is kept within 60 and 899: 949 becomes 899, 10
// becomes 60, and 500 and 899 stay.
TEST_F(BehaviourHelpers, ClampKeepsAFullWidthInsideTheView) {
    set_view(0, 0);  // x from 0 to 959
    struct Case {
        double x;
        std::int16_t width;
        double after;
    } cases[] = {
        {959 - 10, 60, 959 - 60},
        {10, 60, 60},
        {500, 60, 500},
        {899, 60, 899},
        // Compared in single precision: a hair beyond reads as the limit.
        {899.00000001, 60, 899.00000001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Actor& a = place_character(4, ActorKind::grunt, c.x, 0);
        a.width = c.width;
        clamp_actor_to_view_x(a);
        EXPECT_EQ(a.x, c.after);
    }
    // A view narrower than twice the width: the left edge wins.
    camera.right = 100;
    Actor& a = place_character(4, ActorKind::grunt, 50, 0);
    a.width = 60;
    clamp_actor_to_view_x(a);  // 50 > 40 gives 40, then 40 < 60 gives 60
    EXPECT_EQ(a.x, 60);
}

// v is passed by reference: facing left negates it as well as vx, so the second call, facing
// right, uses the already negated -300 as given. vy is left at -120.
TEST_F(BehaviourHelpers, ForwardSpeedIsNegatedInTheCallersVariableFacingLeft) {
    Actor& a = place_character(4, ActorKind::grunt, 0, 0, Facing::left);
    a.vy = -120;
    float v = 300;
    set_forward_speed(a, v);
    EXPECT_EQ(a.vx, -300);
    EXPECT_EQ(v, -300);
    EXPECT_EQ(a.vy, -120);
    a.facing = Facing::right;
    set_forward_speed(a, v);
    EXPECT_EQ(a.vx, -300);  // facing right: as given
    EXPECT_EQ(v, -300);
}

// 100000 is the expected result for a shot that is not closing in on the actor at its level; for
// example, 650.5 moving left gives 650.5 - 500 = 150.5. The y cases put the level limit at a gap
// of 119 (level) and 120 (not level).
TEST_F(BehaviourHelpers, ApproachDistanceOnlyForAShotMovingCloserOnTheActorsLevel) {
    // The actor stands at x 500, y 400, 100 px tall: level means |dy| < 120.
    struct Case {
        const char* what;
        double x, prev_x, y;
        float distance;
    } cases[] = {
        {"from the left, moving right", 300, 290, 400, 200},
        {"from the right, moving left", 650.5, 660, 400, 150.5f},
        {"from the left, moving away", 300, 310, 400, 100000},
        {"not moving", 300, 300, 400, 100000},
        {"at the actor's x", 500, 490, 400, 100000},
        {"119 px above", 300, 290, 281, 200},
        {"120 px below: not level", 300, 290, 520, 100000},
    };
    Actor& actor = place_character(4, ActorKind::grunt, 500, 400);
    actor.height = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shot is a local actor, not a pool slot, so only the fields set here matter.
        Actor shot{};
        shot.kind = ActorKind::shot;
        shot.x = c.x;
        shot.prev_x = c.prev_x;
        shot.y = c.y;
        EXPECT_EQ(approach_distance(actor, shot), c.distance);
    }
}

}  // namespace
