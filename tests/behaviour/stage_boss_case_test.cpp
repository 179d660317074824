// The stage boss: waiting, the rise into a ground fighter, the ground
// fighter's moves, the final boss.
#include <gtest/gtest.h>

#include <vector>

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

// 200 px off (band 2) it draws its move: INT(3 r) + 1.
TEST_F(StageBossCase, GroundFighterDrawsItsMoveAtMiddleDistance) {
    const struct {
        float r;
        std::int16_t phase, anim;
    } cases[] = {{0.0f, 1, 2}, {0.3333f, 1, 2}, {0.334f, 2, 6}, {0.6667f, 3, 5}, {0.9999f, 3, 5}};
    for (const auto& c : cases) {
        headless_script_rnd({c.r});
        Actor& b = boss(680.0, 400.0, 2, 3);
        b.standing_block = 4;
        pass();
        EXPECT_EQ(b.phase, c.phase) << c.r;
        EXPECT_EQ(b.anim, c.anim) << c.r;
    }
    EXPECT_EQ(headless_rnd_draws(), 5);
}

// Farther than 240 px (bands 3 and 4) it charges, without a draw.
TEST_F(StageBossCase, GroundFighterChargesAFarPlayer) {
    for (double x : {180.0, 1000.0}) {
        Actor& b = boss(x, 400.0, 2, 3);
        b.standing_block = 4;
        pass();
        EXPECT_EQ(b.phase, 3) << x;
        EXPECT_EQ(b.anim, 5) << x;
    }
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

class FinalBossCase : public StageBossCase {
protected:
    Actor& final_boss(double x, double y, std::int16_t phase) {
        Actor& b = boss(x, y, 3, 9);
        b.state = ActorState::floating;
        b.layer = 1;
        b.phase = phase;
        return b;
    }
    // One step without debris (the chance draw r = 0 gives 1, not 5).
    static void no_debris(int steps) { headless_script_rnd(std::vector<float>(static_cast<std::size_t>(steps), 0.0f)); }
};

// Created at y = -200 with the view top at 0, it sinks 1.6 px a step
// (100 px/s) and in the first step in which its y exceeds 250 (y = 251.2
// after 282 moves, seen in step 283) stops, starts its patrol and goes
// down at 250 px/s in that same step.
TEST_F(FinalBossCase, DescendsThenPatrolsDownward) {
    Actor& b = final_boss(480.0, -200.0, 0);
    no_debris(283);
    for (int step = 1; step <= 282; ++step) {
        move_step();
        ASSERT_EQ(b.phase, 0) << step;
        ASSERT_EQ(b.vy, 100.0) << step;
    }
    EXPECT_NEAR(b.y, 251.2, 1e-4);
    move_step();
    EXPECT_EQ(b.phase, 1);
    EXPECT_EQ(b.phase_timer, 0);
    EXPECT_EQ(b.vy, 250.0);
    EXPECT_EQ(headless_rnd_draws(), 283);
}

// One step in ten (INT(10 r) + 1 = 5) a debris prop falls off, the
// vertical offset drawn before the horizontal one: up 0.5 -> 100 px above
// the feet, side 0.25 -> 120 x 0.25 - 60 = -30.
TEST_F(FinalBossCase, ShedsDebrisInEveryPhaseAndState) {
    const struct {
        std::int16_t phase, state;
    } cases[] = {{0, ActorState::floating}, {1, ActorState::floating}, {2, ActorState::floating},
                 {3, ActorState::immune}};
    for (const auto& c : cases) {
        Actor& b = final_boss(500.0, 300.0, c.phase);
        b.state = c.state;
        b.phase_timer = 5;
        headless_script_rnd({0.4f, 0.5f, 0.25f});
        pass();
        const Actor& debris = characters[static_cast<std::size_t>(last_spawned)];
        ASSERT_EQ(debris.kind, ActorKind::prop) << c.phase;
        EXPECT_EQ(debris.anim, 3);
        EXPECT_EQ(debris.facing, Facing::right);
        EXPECT_EQ(debris.variant, 0);
        EXPECT_EQ(debris.x, 470.0);
        EXPECT_EQ(debris.y, 200.0);
        characters[static_cast<std::size_t>(last_spawned)].kind = 0;
    }
    headless_script_rnd({0.39f, 0.5f});  // INT(3.9) + 1 = 4 and INT(5) + 1 = 6: none
    final_boss(500.0, 300.0, 0);
    pass();
    pass();
    EXPECT_EQ(headless_rnd_draws(), 14);
}

// After 100 steps of patrol it draws: INT(8 r) + 1 = 1 gives attack 2
// (phase 3), anything else attack 1 (phase 2); 201 steps later it patrols
// again.
TEST_F(FinalBossCase, PatrolsAttacksAndPatrolsAgain) {
    player_at(700.0, 400.0);
    Actor& b = final_boss(500.0, 300.0, 1);
    no_debris(99);
    passes(99);
    EXPECT_EQ(b.phase, 1);
    headless_script_rnd({0.0f, 0.125f});  // debris chance, then the choice: INT(1) + 1 = 2
    pass();
    EXPECT_EQ(b.phase, 2);
    EXPECT_EQ(b.phase_timer, 0);
    EXPECT_EQ(b.anim, 10);  // attack 1, facing the player
    EXPECT_EQ(b.vx, 0.0);
    EXPECT_EQ(b.vy, 0.0);
    b.anim = 9;
    no_debris(1);
    pass();  // moves again one step after the attack was queued: 350 down
    EXPECT_EQ(b.vy, 350.0);
    EXPECT_EQ(b.vx, -300.0);  // the player is right of the view centre
    no_debris(199);
    passes(199);
    EXPECT_EQ(b.phase, 2);
    no_debris(1);
    pass();  // t = 201
    EXPECT_EQ(b.phase, 1);
    EXPECT_EQ(b.phase_timer, 0);

    b.phase_timer = 99;
    headless_script_rnd({0.0f, 0.1249f});  // INT(0.999) + 1 = 1: attack 2
    pass();
    EXPECT_EQ(b.phase, 3);
    EXPECT_EQ(b.anim, 11);
    EXPECT_EQ(b.vy, 0.0);
    no_debris(1);
    pass();  // attack 2 shows: no vertical patrol
    EXPECT_EQ(b.vy, 0.0);
}

// In phase 3 it is held at least its width inside the view.
TEST_F(FinalBossCase, AttackTwoHoldsItInsideTheView) {
    Actor& b = final_boss(950.0, 300.0, 3);
    b.width = 24;
    b.anim = 11;
    b.phase_timer = 20;
    no_debris(1);
    pass();
    EXPECT_EQ(b.x, 935.0);
}

TEST_F(FinalBossCase, PatrolTurnsAtTheViewsTopAndBottom) {
    const struct {
        double y;
        float direction_before;
        float direction_after;
        double vy;
    } cases[] = {
        {149.0, 1.0f, 0.0f, -250.0},  // above top + 150: turns down next step
        {150.0, 1.0f, 1.0f, -250.0},
        {490.0, 0.0f, 1.0f, 250.0},   // below bottom - 50 (489): turns up
        {489.0, 0.0f, 0.0f, 250.0},
    };
    for (const auto& c : cases) {
        Actor& b = final_boss(500.0, c.y, 1);
        b.scratch1 = c.direction_before;
        no_debris(1);
        pass();
        EXPECT_EQ(b.vy, c.vy) << c.y;
        EXPECT_EQ(b.scratch1, c.direction_after) << c.y;
    }
}

// The player at 480 is neither right of left + 480 nor left of
// right - 480 (479): the speed stays as it was.
TEST_F(FinalBossCase, KeepsAwayFromThePlayer) {
    const struct {
        double player_x, boss_x;
        double vx;
        std::int16_t facing;
    } cases[] = {
        {700.0, 500.0, -300.0, Facing::left},   // player right: go left
        {700.0, 200.0, 0.0, Facing::right},     // ... but not past left + 200
        {200.0, 500.0, 300.0, Facing::left},    // player left: go right
        {200.0, 759.0, 0.0, Facing::left},      // ... but not past right - 200
        {480.0, 500.0, 123.0, Facing::left},    // player at the centre
        {479.5, 601.0, 123.0, Facing::left},
        {480.0, 399.0, 123.0, Facing::right},
    };
    for (const auto& c : cases) {
        player_at(c.player_x, 400.0);
        Actor& b = final_boss(c.boss_x, 300.0, 1);
        b.vx = 123.0;
        no_debris(1);
        pass();
        EXPECT_EQ(b.vx, c.vx) << c.player_x << " " << c.boss_x;
        EXPECT_EQ(b.facing, c.facing) << c.player_x << " " << c.boss_x;
    }
}

// Beaten (state 9): held 200 px inside the view while it falls; on
// landing in 13 it lies down (14). Knocked down (8) it neither patrols nor
// keeps away.
TEST_F(FinalBossCase, BeatenItFallsInsideTheViewAndLiesDown) {
    const struct {
        double x;
        std::int16_t anim, block;
        double vx;
        std::int16_t after;
    } cases[] = {
        {100.0, 13, 0, 200.0, 13}, {860.0, 13, 0, -200.0, 13}, {500.0, 13, 5, 50.0, 14}, {500.0, 12, 5, 50.0, 12},
    };
    for (const auto& c : cases) {
        Actor& b = final_boss(c.x, 300.0, 1);
        b.state = ActorState::immune;
        b.anim = c.anim;
        b.standing_block = c.block;
        b.vx = 50.0;
        b.vy = 400.0;
        no_debris(1);
        pass();
        EXPECT_EQ(b.vx, c.vx) << c.x;
        EXPECT_EQ(b.vy, 400.0) << c.x;
        EXPECT_EQ(b.anim, c.after) << c.x;
    }
    Actor& down = final_boss(500.0, 300.0, 1);
    down.state = ActorState::knocked_down;
    down.phase_timer = 150;
    down.vx = 50.0;
    no_debris(1);
    pass();
    EXPECT_EQ(down.vx, 50.0);
    EXPECT_EQ(down.phase, 1);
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
