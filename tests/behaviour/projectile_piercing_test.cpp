// Piercing: falls in animation 15 with its age cycling so it never expires,
// runs along the ground in its impact animation 17, and bursts (animation
// 5) once held for more than 2 steps or older than 30.
#include <gtest/gtest.h>

#include <cstdint>

#include "projectile_fixture.h"

namespace {

using PiercingTest = BehaviourTest;

TEST_F(PiercingTest, FallsWithItsAgeCycling) {
    Actor& p = fire(ProjectileMotion::piercing, Facing::right, 1000, 100, 15);
    ASSERT_EQ(p.anim_defeat, 17);
    const int ages[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 4, 5, 6, 7, 8, 9, 10, 3, 4};
    for (int age : ages) {
        run_projectile_steps(1);
        EXPECT_EQ(p.age, age);
    }
    EXPECT_EQ(p.x, 1000);
    EXPECT_EQ(p.y, 100 + 20 * 15);
    run_projectile_steps(100);
    EXPECT_EQ(p.kind, ActorKind::shot) << "never reaches its lifetime";
}

// Held in place after every move (as a wall would push it back). The fall
// left its x where the step before recorded it, so its first run step
// already counts as held: 1, 2, 3, and in the next step it bursts.
TEST_F(PiercingTest, RunsUntilHeld) {
    Actor& p = fire(ProjectileMotion::piercing, Facing::left, 1000, 500, 15);
    run_projectile_steps(3);
    p.anim = 17;  // landed: the block contact starts its impact animation
    for (int step = 1; step <= 3; ++step) {
        run_projectile_steps(1);
        EXPECT_EQ(p.anim, 17) << step;
        EXPECT_EQ(p.x, p.prev_x - 20) << step;
        EXPECT_EQ(p.stuck_steps, step);
        p.x = p.prev_x;
    }
    run_projectile_steps(1);
    EXPECT_EQ(p.anim, 5);
    EXPECT_EQ(p.anim_defeat, 5);
    EXPECT_EQ(p.x, p.prev_x) << "stands in its burst";
    run_projectile_steps(50);
    EXPECT_EQ(p.kind, ActorKind::shot) << "its frames end it, not its age";
}

TEST_F(PiercingTest, RunsUntilOlderThan30) {
    Actor& p = fire(ProjectileMotion::piercing, Facing::right, 1000, 500, 15);
    run_projectile_steps(5);
    p.anim = 17;
    run_projectile_steps(25);
    EXPECT_EQ(p.age, 30);
    EXPECT_EQ(p.anim, 17);
    EXPECT_EQ(p.x, 1000 + 25 * 20);
    run_projectile_steps(1);
    EXPECT_EQ(p.anim, 5);
    EXPECT_EQ(p.x, 1000 + 25 * 20) << "the step of the burst does not move";
}

}  // namespace
