// The boomerang: linked in its first step to an arm that is throwing
// (animation 36) and has no boomerang yet; its 140-step loop; its recall
// while the arm shows 38; its end when the arm leaves 35..38. The arms'
// animations are set here by hand: their own behaviour is not run.
#include <gtest/gtest.h>

#include <cstdint>

#include "projectile_fixture.h"

namespace {

constexpr float boomerang_anim = 21;

class BoomerangTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        for (std::int16_t slot : {2, 3}) place_character(slot, ActorKind::arm, 1000, 600).anim = 36;
    }

    static Actor& throw_boomerang(std::int16_t facing = Facing::right, float x = 1000, float y = 500) {
        return fire(ProjectileMotion::boomerang, facing, x, y, boomerang_anim);
    }
};

TEST_F(BoomerangTest, LinksToArm2ThenArm3ThenNoMore) {
    Actor& first = throw_boomerang();
    run_projectile_steps(1);
    Actor& second = throw_boomerang();
    Actor& third = throw_boomerang();
    run_projectile_steps(1);
    EXPECT_EQ(first.scratch1, 2.0f);
    EXPECT_EQ(characters[2].scratch1, 1.0f);
    EXPECT_EQ(second.scratch1, 3.0f);
    EXPECT_EQ(characters[3].scratch1, 2.0f);
    EXPECT_EQ(third.kind, ActorKind::free);
    EXPECT_EQ(first.kind, ActorKind::shot);
    EXPECT_EQ(second.kind, ActorKind::shot);
}

TEST_F(BoomerangTest, WithNoThrowingArmItEndsInItsFirstStep) {
    characters[2].anim = 37;
    characters[3].scratch1 = 5;  // throwing, but already has one
    Actor& p = throw_boomerang();
    run_projectile_steps(1);
    EXPECT_EQ(p.kind, ActorKind::free);
}

// Facing right: 10 px a step ahead for 20 steps, then up 7 px a step as
// well; 400 px ahead and 140 px up after 40; back where it started after
// 140, with the age starting again.
TEST_F(BoomerangTest, LoopsAndClosesEvery140Steps) {
    Actor& p = throw_boomerang();
    const struct {
        int steps;  // in all
        double x, y;
    } path[] = {
        {20, 1200, 500},  // 1..20: (10, 0)
        {40, 1400, 360},  // 21..40: (10, -7)
        {60, 1200, 220},  // 41..60: (-10, -7)
        {80, 1000, 220},  // 61..80: (-10, 0)
        {110, 700, 430},  // 81..110: (-10, 7)
        {120, 800, 500},  // 111..120: (10, 7)
        {140, 1000, 500},  // 121..140: (10, 0)
    };
    int done = 0;
    for (const auto& at : path) {
        run_projectile_steps(at.steps - done);
        done = at.steps;
        EXPECT_EQ(p.x, at.x) << at.steps;
        EXPECT_EQ(p.y, at.y) << at.steps;
    }
    EXPECT_EQ(p.age, 0);
    run_projectile_steps(1);
    EXPECT_EQ(p.age, 1);
    EXPECT_EQ(p.x, 1010);
    EXPECT_EQ(p.kind, ActorKind::shot) << "its own impact animation: never too old";
}

TEST_F(BoomerangTest, FacingLeftLoopsTheOtherWay) {
    Actor& p = throw_boomerang(Facing::left);
    run_projectile_steps(40);
    EXPECT_EQ(p.x, 600);
    EXPECT_EQ(p.y, 360);
}

// The arm at (1000, 600) calls it back to (1000, 480): 10 px and 7 px a
// step, caught once within both.
TEST_F(BoomerangTest, RecallFliesToAbove120PxOverTheArm) {
    Actor& p = throw_boomerang(Facing::right, 1045, 450);
    run_projectile_steps(5);  // linked, looping
    characters[2].anim = 38;
    p.x = 1045;
    p.y = 450;
    const double xs[] = {1035, 1025, 1015};
    const double ys[] = {457, 464, 471};
    for (int step = 0; step < 3; ++step) {
        run_projectile_steps(1);
        EXPECT_EQ(p.x, xs[step]) << step + 1;
        EXPECT_EQ(p.y, ys[step]) << step + 1;
        EXPECT_EQ(p.age, 0);
        EXPECT_EQ(p.kind, ActorKind::shot);
    }
    run_projectile_steps(1);  // 1005 and 478: within 10 and 7
    EXPECT_EQ(p.kind, ActorKind::free);
}

// No snapping: a value level with its target is stepped past it.
TEST_F(BoomerangTest, RecallStepsPastATargetItStandsOn) {
    Actor& p = throw_boomerang(Facing::right);
    run_projectile_steps(1);
    characters[2].anim = 38;
    p.x = 1000;
    p.y = 400;
    run_projectile_steps(1);
    EXPECT_EQ(p.x, 1010);
    EXPECT_EQ(p.y, 407);
    EXPECT_EQ(p.kind, ActorKind::shot);
}

TEST_F(BoomerangTest, AnArmOutsideItsCycleEndsIt) {
    Actor& p = throw_boomerang();
    run_projectile_steps(1);
    characters[2].anim = 35;
    run_projectile_steps(3);
    EXPECT_EQ(p.kind, ActorKind::shot) << "holding again is still its cycle";
    characters[2].anim = 39;
    run_projectile_steps(1);
    EXPECT_EQ(p.kind, ActorKind::free);
}

}  // namespace
