// The projectile pass and its common work: steps by motion, turned by the
// motion's sign and the facing, the muzzle offset of young shots, the
// held-step count, the still impact and expiry against a lifetime that
// carries over from one projectile to the next.
#include <gtest/gtest.h>

#include <cstdint>

#include "projectile_fixture.h"

namespace {

using ProjectileMotionTest = BehaviourTest;

// Motions whose steps never change, with the Part's table values. A shot
// with lifetime L moves in L + 1 steps and is gone at the end of the last.
struct FixedCase {
    std::int16_t motion;
    std::int16_t facing;
    float anim;
    double dx, dy;  // per step, after the turn
    int lifetime;
};

TEST_F(ProjectileMotionTest, FixedMotionsMoveTheirStepsAndExpireAfterTheirLifetime) {
    const FixedCase cases[] = {
        {ProjectileMotion::straight_15, Facing::right, 8, 15, 0, 20},
        {ProjectileMotion::straight_15, Facing::left, 8, -15, 0, 20},
        {-ProjectileMotion::straight_15, Facing::left, 8, 15, 0, 20},   // two reversals
        {-ProjectileMotion::straight_15, Facing::right, 8, -15, 0, 20},
        {ProjectileMotion::straight_20, Facing::right, 8, 20, 0, 20},
        {ProjectileMotion::straight_25, Facing::right, 8, 25, 0, 20},
        {ProjectileMotion::rise, Facing::left, 8, -20, -15, 20},
        {-ProjectileMotion::dive, Facing::right, 8, -20, 15, 25},        // the sign turns x only
        {ProjectileMotion::fall, Facing::right, 7, 0, 10, 50},
        {ProjectileMotion::straight_30, Facing::right, 8, 30, 0, 25},
        {ProjectileMotion::rain, Facing::right, 8, 0, -20, 100},         // far below the view
        {ProjectileMotion::homing, Facing::left, 8, -15, 0, 30},          // nothing to aim at
        {ProjectileMotion::piercing, Facing::right, 8, 0, 0, 30},         // neither falling nor running
    };
    for (const FixedCase& c : cases) {
        projectiles.fill(Actor{});
        Actor& p = fire(c.motion, c.facing, 1000, 5000, c.anim);
        run_projectile_steps(c.lifetime);
        EXPECT_EQ(p.kind, ActorKind::shot) << c.motion << " facing " << c.facing;
        EXPECT_EQ(p.x, 1000 + c.lifetime * c.dx) << c.motion << " facing " << c.facing;
        EXPECT_EQ(p.y, 5000 + c.lifetime * c.dy) << c.motion << " facing " << c.facing;
        EXPECT_EQ(p.age, c.lifetime);
        run_projectile_steps(1);
        EXPECT_EQ(p.kind, ActorKind::free) << c.motion << " facing " << c.facing;
        EXPECT_EQ(p.x, 1000 + (c.lifetime + 1) * c.dx) << "the last step still moves";
    }
}

// The block collision reads prev_x as where the step began: 60 px behind
// the shot in its first two steps.
TEST_F(ProjectileMotionTest, YoungShotsRecordTheirStartBehindTheMuzzle) {
    Actor& right = fire(ProjectileMotion::straight_15, Facing::right, 1000, 300);
    Actor& left = fire(ProjectileMotion::straight_15, Facing::left, 2000, 300);
    const double right_prev[] = {940, 955, 1030, 1045};  // x before the step 1000, 1015, 1030, 1045
    const double left_prev[] = {2060, 2045, 1970, 1955};  // 2000, 1985, 1970, 1955
    for (int step = 0; step < 4; ++step) {
        run_projectile_steps(1);
        EXPECT_EQ(right.prev_x, right_prev[step]) << step + 1;
        EXPECT_EQ(left.prev_x, left_prev[step]) << step + 1;
        EXPECT_EQ(right.prev_y, 300);
    }
}

// A shot in its plain impact animation stands still and outlives its
// lifetime; one in 17 or 21 keeps flying in it, also beyond its lifetime.
TEST_F(ProjectileMotionTest, ImpactHoldsTheShotExceptTheTwoThatMove) {
    Actor& burst = fire(ProjectileMotion::straight_15, Facing::right, 1000, 300, 5);
    Actor& run = fire(ProjectileMotion::straight_15, Facing::right, 1000, 400, 15);
    run.anim = 17;  // as the block contact leaves it
    Actor& loop = fire(ProjectileMotion::straight_15, Facing::left, 1000, 500, 21);
    ASSERT_EQ(burst.anim_defeat, 5);
    ASSERT_EQ(run.anim_defeat, 17);
    ASSERT_EQ(loop.anim_defeat, 21);
    run_projectile_steps(40);
    EXPECT_EQ(burst.kind, ActorKind::shot);
    EXPECT_EQ(burst.x, 1000);
    EXPECT_EQ(run.kind, ActorKind::shot);
    EXPECT_EQ(run.x, 1000 + 40 * 15);
    EXPECT_EQ(loop.kind, ActorKind::shot);
    EXPECT_EQ(loop.x, 1000 - 40 * 15);
}

// A shot that does not move: step 1 starts where the spawn put prev_x, the
// muzzle steps put it 60 px back, and from then on every step is held.
TEST_F(ProjectileMotionTest, HeldStepsAreCounted) {
    Actor& p = fire(ProjectileMotion::straight_15, Facing::right, 1000, 300, 5);
    const double expected[] = {1, 0, 0, 1, 2, 3};
    for (double stuck : expected) {
        run_projectile_steps(1);
        EXPECT_EQ(p.stuck_steps, stuck);
    }
}

// Motions outside 1..16 do not move and take the lifetime the shot before
// them in the same pass left: 0 when they come first.
TEST_F(ProjectileMotionTest, UnknownMotionsKeepTheLifetimeOfTheShotBefore) {
    Actor& alone = fire(0, Facing::right, 1000, 300);
    run_projectile_steps(1);
    EXPECT_EQ(alone.kind, ActorKind::free);
    EXPECT_EQ(alone.x, 1000);

    projectiles.fill(Actor{});
    Actor& rise = fire(ProjectileMotion::rise, Facing::right, 1000, 300);  // lifetime 20
    Actor& odd = fire(17, Facing::right, 1000, 300);
    Actor& lowest = fire(-32768, Facing::right, 1000, 300);
    run_projectile_steps(20);
    EXPECT_EQ(odd.kind, ActorKind::shot);
    EXPECT_EQ(lowest.kind, ActorKind::shot);
    EXPECT_EQ(odd.x, 1000);
    EXPECT_EQ(odd.y, 300);
    run_projectile_steps(1);
    EXPECT_EQ(rise.kind, ActorKind::free);
    EXPECT_EQ(odd.kind, ActorKind::free);
    EXPECT_EQ(lowest.kind, ActorKind::free);
}

// The list is the one built at the start of the step: a slot after the
// last listed one is left for the next pass.
TEST_F(ProjectileMotionTest, OnlyListedShotsMove) {
    Actor& listed = fire(ProjectileMotion::straight_20, Facing::right, 1000, 300);
    build_active_lists();
    Actor& later = fire(ProjectileMotion::straight_20, Facing::right, 1000, 300);
    update_projectiles();
    EXPECT_EQ(listed.x, 1020);
    EXPECT_EQ(later.x, 1000);
    EXPECT_EQ(later.age, 0);
}

}  // namespace
