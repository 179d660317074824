// Thrown shots: the arc formula (age - (20 - s))^3 / |age - (20.01 - s)| /
// 12 at a few ages, and the lob's three draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "headless.h"
#include "projectile_fixture.h"

namespace {

using ArcTest = BehaviourTest;

// Motion 3, shift 0, worked by hand:
//   age 1:  (-19)^3 / 19.01 / 12 = -6859 / 228.12 = -30.0675
//   age 10: -1000 / 10.01 / 12 = -8.3250
//   age 20: 0 / 0.01 = 0 (no division by zero at the apex)
//   age 30: 1000 / 9.99 / 12 = 8.3417
//   age 50: 27000 / 29.99 / 12 = 75.0250
TEST_F(ArcTest, ArcRisesToAge20AndFalls) {
    Actor& p = fire(ProjectileMotion::arc, Facing::left, 1000, 500);
    const struct {
        int age;
        double dy;
    } expected[] = {{1, -30.0675}, {10, -8.3250}, {20, 0.0}, {30, 8.3417}, {50, 75.0250}};
    int age = 0;
    for (const auto& e : expected) {
        run_projectile_steps(e.age - age);
        age = e.age;
        EXPECT_NEAR(last_dy(p), e.dy, 1e-4) << "age " << e.age;
    }
    EXPECT_EQ(p.x, 1000 - 50 * 12);
    EXPECT_EQ(p.kind, ActorKind::shot);
    run_projectile_steps(1);
    EXPECT_EQ(p.kind, ActorKind::free) << "lifetime 50";
}

// Sum of the rises of ages 1..19: about 206 px.
TEST_F(ArcTest, ArcClimbsAbout206PxBeforeItsApex) {
    Actor& p = fire(ProjectileMotion::arc, Facing::right, 1000, 500);
    run_projectile_steps(20);
    EXPECT_NEAR(500 - p.y, 206, 1);
}

// Draws 0.45, 0.5 and 0: apex shift 1 + 4 = 5 (apex at age 15), speed
// base 1 + 7 = 8 (16 px a step), lifetime 30 + 0 = 30; drawn once.
//   age 1: (1 - 15)^3 / |1 - 15.01| / 12 = -2744 / 14.01 / 12 = -16.3217
//   age 15: 0;  age 25: 1000 / 9.99 / 12 = 8.3417
TEST_F(ArcTest, LobDrawsApexSpeedAndLifetimeOnce) {
    Actor& p = fire(ProjectileMotion::random_lob, Facing::right, 1000, 500);
    headless_script_rnd({0.45f, 0.5f, 0.0f});
    run_projectile_steps(1);
    EXPECT_EQ(p.scratch1, 5.0f);
    EXPECT_EQ(p.scratch2, 8.0f);
    EXPECT_EQ(p.scratch3, 30.0f);
    EXPECT_EQ(p.x, 1016);
    EXPECT_NEAR(last_dy(p), -16.3217, 1e-4);
    run_projectile_steps(14);
    EXPECT_EQ(last_dy(p), 0.0);
    run_projectile_steps(10);
    EXPECT_NEAR(last_dy(p), 8.3417, 1e-4);
    run_projectile_steps(5);
    EXPECT_EQ(p.kind, ActorKind::shot);
    run_projectile_steps(1);
    EXPECT_EQ(p.kind, ActorKind::free) << "drawn lifetime 30";
}

// The highest draws: shift 10 (apex at age 10), 22 px a step, lifetime 49.
TEST_F(ArcTest, LobAtItsHighestDraws) {
    Actor& p = fire(ProjectileMotion::random_lob, Facing::left, 1000, 500);
    headless_script_rnd({0.999f, 0.999f, 0.999f});
    run_projectile_steps(10);
    EXPECT_EQ(last_dy(p), 0.0);
    EXPECT_EQ(p.x, 1000 - 10 * 22);
    run_projectile_steps(39);
    EXPECT_EQ(p.kind, ActorKind::shot);
    run_projectile_steps(1);
    EXPECT_EQ(p.kind, ActorKind::free);
}

}  // namespace
