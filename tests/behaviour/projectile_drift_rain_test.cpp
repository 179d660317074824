// The motions that draw: drift (two draws a step while young), spread
// (a slope drawn until it is not 0) and rain (five shots, one draw each,
// once it climbs out of the view).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "headless.h"
#include "projectile_fixture.h"

namespace {

using DrawingMotionTest = BehaviourTest;

// Each step draws forward floor(4r), then vertical floor(8r) - 4: (0.99,
// 0) gives (3, -4), (0, 0.99) gives (0, 3). Fifteen steps alternate them.
TEST_F(DrawingMotionTest, DriftWandersWhileYoungThenHangs) {
    Actor& p = fire(ProjectileMotion::drift, Facing::left, 1000, 300);
    std::vector<float> draws;
    for (int step = 1; step <= 15; ++step) {
        if (step % 2 == 1) {
            draws.insert(draws.end(), {0.99f, 0.0f});
        } else {
            draws.insert(draws.end(), {0.0f, 0.99f});
        }
    }
    headless_script_rnd(draws);
    run_projectile_steps(15);
    EXPECT_EQ(p.x, 1000 - 8 * 3) << "eight forward steps of 3, facing left";
    EXPECT_EQ(p.y, 300 - 8 * 4 + 7 * 3);
    run_projectile_steps(285);  // no draws, no move
    EXPECT_EQ(p.x, 1000 - 8 * 3);
    EXPECT_EQ(p.kind, ActorKind::shot);
    run_projectile_steps(1);
    EXPECT_EQ(p.kind, ActorKind::free) << "lifetime 300";
}

// A first draw of 0.5 gives 3 - 3 = 0: level for that step, drawn again
// next step; 0 then gives -3 and settles.
TEST_F(DrawingMotionTest, SpreadDrawsUntilItsSlopeIsNotZero) {
    Actor& p = fire(ProjectileMotion::spread, Facing::right, 1000, 300);
    headless_script_rnd({0.5f});
    run_projectile_steps(1);
    EXPECT_EQ(p.x, 1020);
    EXPECT_EQ(p.y, 300);
    headless_script_rnd({0.0f});
    run_projectile_steps(24);
    EXPECT_EQ(p.scratch1, -3.0f);
    EXPECT_EQ(p.y, 300 - 24 * 3);
    EXPECT_EQ(p.kind, ActorKind::shot);
    run_projectile_steps(1);
    EXPECT_EQ(p.kind, ActorKind::free) << "lifetime 25";
}

// The highest draw settles on 2.
TEST_F(DrawingMotionTest, SpreadSlopesRunFromMinus3To2) {
    Actor& p = fire(ProjectileMotion::spread, Facing::left, 1000, 300);
    headless_script_rnd({0.999f});
    run_projectile_steps(2);
    EXPECT_EQ(p.scratch1, 2.0f);
    EXPECT_EQ(p.y, 304);
    EXPECT_EQ(p.x, 960);
}

// View at (1000, 100): the riser starts at y 200 and climbs 20 a step; at
// the start of step 8 it stands at 60, above 100 - 20, so it bursts there
// and drops five falling shots at y 80 with x = floor(800 r) + 1080.
TEST_F(DrawingMotionTest, RainBurstsAboveTheViewAndDropsFiveShots) {
    set_view(1000, 100);
    Actor& p = fire(ProjectileMotion::rain, Facing::left, 1500, 200, 25);
    run_projectile_steps(7);
    EXPECT_EQ(p.y, 60);
    EXPECT_EQ(projectiles[2].kind, ActorKind::free);
    headless_script_rnd({0.0f, 0.25f, 0.5f, 0.75f, 0.9999f});
    run_projectile_steps(1);
    EXPECT_EQ(p.anim, 5);
    EXPECT_EQ(p.anim_defeat, 5);
    EXPECT_EQ(p.y, 60) << "stands in its burst";
    const double xs[] = {1080, 1280, 1480, 1680, 1879};
    for (std::size_t k = 0; k < 5; ++k) {
        const Actor& shot = projectiles[k + 2];
        EXPECT_EQ(shot.kind, ActorKind::shot) << k;
        EXPECT_EQ(shot.x, xs[k]) << k;
        EXPECT_EQ(shot.y, 80) << k;
        EXPECT_EQ(shot.facing, Facing::right) << k;
        EXPECT_EQ(shot.anim, 7) << k;
        EXPECT_EQ(shot.anim_defeat, 11) << k;
        EXPECT_EQ(shot.motion, ProjectileMotion::fall) << k;
        EXPECT_EQ(shot.age, 0) << "first moved in the next pass";
    }
    run_projectile_steps(1);  // no more draws: it already shows 5
    EXPECT_EQ(projectiles[7].kind, ActorKind::free);
    EXPECT_EQ(projectiles[2].y, 90);
}

// With two free slots left, two shots are made; the other three draws are
// still taken. View at (0, 0): x = floor(800 r) + 80.
TEST_F(DrawingMotionTest, RainShotsWithoutAFreeSlotAreDropped) {
    Actor& p = fire(ProjectileMotion::rain, Facing::right, 1500, -30);
    for (std::size_t slot = 2; slot <= 97; ++slot) projectiles[slot].kind = ActorKind::shot;
    headless_script_rnd({0.0f, 0.5f, 0.1f, 0.2f, 0.3f});
    run_projectile_steps(1);
    EXPECT_EQ(p.anim, 5);
    EXPECT_EQ(projectiles[98].x, 80);
    EXPECT_EQ(projectiles[99].x, 480);
    EXPECT_EQ(projectiles[100].kind, ActorKind::free) << "never filled";
}

}  // namespace
