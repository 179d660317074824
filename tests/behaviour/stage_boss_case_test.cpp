// The stage boss: waiting, the rise into a ground fighter, the ground
// fighter's moves, the final boss.
#include <gtest/gtest.h>

#include "behaviour/stage_cast_fixture.h"

namespace {

class StageBossCase : public StageCastTest {
protected:
    Actor& boss(double x, double y, std::int16_t variant, std::int16_t anim, std::int16_t facing = Facing::left) {
        Actor& b = put(7, ActorKind::stage_boss, x, y, facing, anim, variant);
        b.state = ActorState::ready;
        b.layer = -1;
        b.anim_attack1 = 10;
        b.anim_attack2 = 11;
        return b;
    }
};

// The player stands at (480, 400).
TEST_F(StageBossCase, WaitingBossComesForwardFromItsThreeHundredFirstStep) {
    Actor& near = boss(280.0, 400.0, 1, 3);  // 200 px: band 2
    near.phase_timer = 299;
    pass();
    EXPECT_EQ(near.anim, 3);
    pass();
    EXPECT_EQ(near.anim, 2);
    EXPECT_EQ(near.phase_timer, 0);

    Actor& far = boss(180.0, 400.0, 1, 3);  // 300 px: band 3
    far.phase_timer = 5000;
    passes(10);
    EXPECT_EQ(far.anim, 3);
}

// Animation 4 in layer -1: the movement step lifts it at 500 px/s until
// its feet are 500 px above the view top (0), gravity turns it, and in
// the step its vy turns positive it joins layer 1 as a ground fighter.
TEST_F(StageBossCase, RiseTurnsTheWaitingBossIntoAGroundFighter) {
    Actor& b = boss(600.0, 700.0, 1, 4);
    b.state = 2;
    double highest = b.y;
    int steps = 0;
    while (b.variant == 1 && steps < 1000) {
        move_step();
        ++steps;
        if (b.y < highest) highest = b.y;
        if (b.variant == 1) {
            EXPECT_EQ(b.layer, -1);
            EXPECT_LE(b.vy, 0.0);
        }
    }
    EXPECT_EQ(b.variant, 2);
    EXPECT_EQ(b.layer, 1);
    EXPECT_GT(b.vy, 0.0);
    EXPECT_LT(highest, -500.0);
    EXPECT_GT(highest, -600.0);
    // Airborne, the new ground fighter does not choose yet.
    move_step();
    EXPECT_EQ(b.phase, 0);
    EXPECT_EQ(b.anim, 4);
}

TEST_F(StageBossCase, GroundFighterChoosesOnlyOnTheGround) {
    Actor& b = boss(400.0, 400.0, 2, 3);  // 80 px: band 1
    b.phase_timer = 30;
    pass();
    EXPECT_EQ(b.phase, 0);  // airborne
    EXPECT_EQ(b.phase_timer, 31);
    b.standing_block = 4;
    pass();  // lands: band 1 gives the lunge, shown in the same step
    EXPECT_EQ(b.phase, 1);
    EXPECT_EQ(b.anim, 2);
    EXPECT_EQ(b.phase_timer, 0);

    Actor& gap = boss(399.5, 400.0, 2, 3);  // 80.5 px: code 0, band 0
    gap.standing_block = 4;
    pass();
    EXPECT_EQ(gap.phase, 0);
    EXPECT_EQ(gap.phase_timer, 0);  // reset again at every step
}

TEST_F(StageBossCase, GroundFighterLungesForOneHundredFiftySteps) {
    Actor& b = boss(400.0, 400.0, 2, 3);
    b.standing_block = 4;
    pass();
    b.anim = 3;  // replaced: restarted while t <= 10
    passes(10);
    EXPECT_EQ(b.anim, 2);
    b.anim = 3;
    passes(138);  // t = 148: not restarted after t = 10
    EXPECT_EQ(b.anim, 3);
    EXPECT_EQ(b.phase, 1);
    b.standing_block = 0;
    pass();  // t = 149
    EXPECT_EQ(b.phase, 1);
    pass();  // t = 150: back to choosing, timer kept
    EXPECT_EQ(b.phase, 0);
    EXPECT_EQ(b.phase_timer, 150);
}

TEST_F(StageBossCase, GroundFighterRetreatsFacingAwayFromThePlayer) {
    Actor& b = boss(600.0, 400.0, 2, 3, Facing::left);
    b.phase = 2;
    b.phase_timer = -1;
    pass();
    EXPECT_EQ(b.anim, 6);
    EXPECT_EQ(b.facing, Facing::right);
    Actor& left = boss(300.0, 400.0, 2, 3, Facing::right);
    left.phase = 2;
    pass();
    EXPECT_EQ(left.facing, Facing::left);
    left.phase_timer = 149;
    pass();
    EXPECT_EQ(left.phase, 0);
}

// Right edge of the view at 959: facing right beyond 759 it turns.
TEST_F(StageBossCase, GroundFighterChargesAndTurnsAtTheViewEdges) {
    Actor& b = boss(809.0, 400.0, 2, 1, Facing::right);
    b.phase = 3;
    pass();
    EXPECT_EQ(b.anim, 5);
    EXPECT_EQ(b.facing, Facing::left);
    pass();  // facing left far from the left edge: keeps going
    EXPECT_EQ(b.facing, Facing::left);
    b.x = 150.0;
    pass();
    EXPECT_EQ(b.facing, Facing::right);
    b.phase_timer = 199;
    pass();
    EXPECT_EQ(b.phase, 0);
    EXPECT_EQ(b.phase_timer, 0);
    EXPECT_EQ(b.anim, 3);
}

TEST_F(StageBossCase, KnockedDownGroundFighterFacesRight) {
    Actor& b = boss(400.0, 400.0, 2, 7, Facing::left);
    b.state = ActorState::knocked_down;
    b.standing_block = 4;
    pass();
    EXPECT_EQ(b.facing, Facing::right);
    EXPECT_EQ(b.phase, 0);
    EXPECT_EQ(b.phase_timer, 1);
}

TEST_F(StageBossCase, OtherVariantsDoNothing) {
    for (std::int16_t variant : {0, 4, -3}) {
        Actor& b = boss(400.0, 400.0, variant, 3);
        b.standing_block = 4;
        b.phase_timer = 400;
        pass();
        EXPECT_EQ(b.anim, 3) << variant;
        EXPECT_EQ(b.phase, 0) << variant;
        EXPECT_EQ(b.vx, 0.0) << variant;
        EXPECT_EQ(b.vy, 0.0) << variant;
    }
}

}  // namespace
