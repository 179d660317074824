// Enemy shots: each variant's speeds, the aimed shots, the orbit, the
// drift, the riser and the lob. The player stands at (480, 400), so the
// aim point of the aimed shots is (480, 320).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviour/stage_cast_fixture.h"

namespace {

class EnemyShotCase : public StageCastTest {
protected:
    Actor& shot(double x, double y, std::int16_t facing, std::int16_t variant, std::int16_t slot = 10) {
        Actor& s = put(slot, ActorKind::shot, x, y, facing, 2, variant);
        s.anim_defeat = 6;
        s.vx = 77.0;  // replaced outright every step
        s.vy = 77.0;
        return s;
    }
};

TEST_F(EnemyShotCase, FixedSpeedsAlongTheFacingWithNegativeVariantsMirrored) {
    const struct {
        std::int16_t variant;
        std::int16_t facing;
        double vx, vy;
    } cases[] = {
        {1, Facing::right, 300, 0},    {1, Facing::left, -300, 0},   {-1, Facing::left, 300, 0},
        {-1, Facing::right, -300, 0},  {3, Facing::right, 250, 200}, {3, Facing::left, -250, 200},
        {7, Facing::right, 0, -200},   {-7, Facing::left, 0, -200},  {8, Facing::right, -150, -200},
        {-8, Facing::right, 150, -200}, {9, Facing::left, -500, 0},   {10, Facing::right, 0, 0},
        {15, Facing::left, 0, 300},    {0, Facing::right, 0, 0},     {19, Facing::right, 0, 0},
        {-19, Facing::left, 0, 0},     {-32768, Facing::left, 0, 0},
    };
    for (const auto& c : cases) {
        Actor& s = shot(100.0, 100.0, c.facing, c.variant);
        pass();
        EXPECT_EQ(s.vx, c.vx) << c.variant << " facing " << c.facing;
        EXPECT_EQ(s.vy, c.vy) << c.variant << " facing " << c.facing;
    }
}

// Beyond 100 px it drifts at 150 px/s toward the player's side, decided
// in its first two steps; it then faces right whatever it faced.
TEST_F(EnemyShotCase, FallingShotDriftsTowardAFarPlayer) {
    const struct {
        double x;
        std::int16_t timer;  // before the step
        double vx;
    } cases[] = {
        {300.0, 0, 150},   // 180 px left of the player
        {700.0, 1, -150},  // 220 px right, second step
        {380.0, 0, 0},     // exactly 100 px: pure fall
        {300.0, 2, 0},     // third step: too late
    };
    for (const auto& c : cases) {
        Actor& s = shot(c.x, 100.0, Facing::left, 2);
        s.phase_timer = c.timer;
        pass();
        EXPECT_EQ(s.vx, c.vx) << c.x << " " << c.timer;
        EXPECT_EQ(s.vy, 300.0);
        pass();
        EXPECT_EQ(s.vx, c.vx) << "kept " << c.x;
    }
}

// Sinks (150) when in its first two steps its code is below 100: more than
// 80 px left of the player, or feet higher than the player's.
TEST_F(EnemyShotCase, SinkingShotChoosesItsFallEarly) {
    const struct {
        double x, y;
        double vy;
    } cases[] = {{300.0, 400.0, 150}, {700.0, 400.0, 0}, {700.0, 350.0, 150}, {450.0, 450.0, 0}};
    for (const auto& c : cases) {
        Actor& s = shot(c.x, c.y, Facing::right, 4);
        pass();
        EXPECT_EQ(s.vx, 250.0);
        EXPECT_EQ(s.vy, c.vy) << c.x << " " << c.y;
        s.x = 300.0;  // later steps keep the choice
        s.y = 400.0;
        s.phase_timer = 5;
        pass();
        EXPECT_EQ(s.vy, c.vy) << "kept " << c.x << " " << c.y;
    }
}

// Aim point (480, 320); the time is the horizontal distance over 200 px/s
// and the vertical speed the vertical distance over that time, at most
// 100, negative (up) when the shot is below the aim point.
TEST_F(EnemyShotCase, SlowAimedShotTakesItsAimOnce) {
    const struct {
        double x, y;
        std::int16_t facing;
        double vx, vy;
    } cases[] = {
        {280.0, 420.0, Facing::right, 200, -100},  // 100 over 1 s, below: up
        {80.0, 370.0, Facing::right, 200, -25},    // 50 over 2 s
        {880.0, 300.0, Facing::left, -200, 10},    // 20 over 2 s, above: down
        {280.0, 120.0, Facing::right, 200, 100},   // 200 over 1 s: capped
        {480.0, 200.0, Facing::left, -200, 100},   // straight above: infinite, capped
        {480.0, 500.0, Facing::right, 200, -100},  // straight below
        {280.0, 320.0, Facing::left, -200, 0},     // level with the aim point
        {480.0, 320.0, Facing::right, 200, 0},     // at the aim point: 0, never 0 / 0
    };
    for (const auto& c : cases) {
        Actor& s = shot(c.x, c.y, c.facing, 6);
        pass();
        EXPECT_EQ(s.vx, c.vx) << c.x << " " << c.y;
        EXPECT_EQ(s.vy, c.vy) << c.x << " " << c.y;
        EXPECT_EQ(s.scratch1, static_cast<float>(c.vy));
    }
    Actor& s = shot(280.0, 420.0, Facing::right, 6);
    pass();
    s.y = 100.0;  // the aim is kept
    pass();
    EXPECT_EQ(s.vy, -100.0);
}

// 400 px/s; a vertical speed above 300 is capped and scales the forward
// speed by 300 / speed, so the direction holds.
TEST_F(EnemyShotCase, AimedShotScalesItsForwardSpeedWhenCapped) {
    const struct {
        double x, y;
        std::int16_t facing;
        std::int16_t variant;
        double vx, vy;
    } cases[] = {
        // 400 px, 1 s; 100 below: up 100 at full speed.
        {80.0, 420.0, Facing::right, 14, 400, -100},
        // 100 px, 0.25 s; 300 above: 1200 -> 300, forward 400 * 0.25.
        {380.0, 20.0, Facing::right, 14, 100, 300},
        // Facing away from the player: the forward direction is reversed.
        {80.0, 420.0, Facing::left, 14, 400, -100},
        {880.0, 420.0, Facing::right, 14, -400, -100},
        // Straight above: straight down at 300, no forward speed.
        {480.0, 20.0, Facing::right, 14, 0, 300},
        // At the aim point: no vertical speed this step.
        {480.0, 320.0, Facing::right, 14, 400, 0},
        // Negative: the forward speed mirrored, the aim kept.
        {80.0, 420.0, Facing::right, -14, -400, -100},
    };
    for (const auto& c : cases) {
        Actor& s = shot(c.x, c.y, c.facing, c.variant);
        pass();
        EXPECT_EQ(s.vx, c.vx) << c.x << " " << c.y << " " << c.facing;
        EXPECT_EQ(s.vy, c.vy) << c.x << " " << c.y << " " << c.facing;
    }
}

// At the aim point the aim is taken again in the next step.
TEST_F(EnemyShotCase, AimedShotAimsAgainAfterAZeroAim) {
    Actor& s = shot(480.0, 320.0, Facing::right, 14);
    pass();
    EXPECT_EQ(s.scratch1, 0.0f);
    s.x = 80.0;
    s.y = 420.0;
    pass();
    EXPECT_EQ(s.vy, -100.0);
    EXPECT_EQ(s.scratch3, 400.0f);
}

class OrbitShotCase : public EnemyShotCase {};

TEST_F(OrbitShotCase, WithoutAnEvaderItIsRemovedInItsFirstStep) {
    Actor& s = shot(100.0, 100.0, Facing::right, 11);
    pass();
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.vx, 77.0);  // nothing more for it in that step
}

// Every range of the 140-step loop that holds the timer applies.
TEST_F(OrbitShotCase, LoopsOverOneHundredFortySteps) {
    Actor& evader = put(9, ActorKind::evader, 600.0, 300.0, Facing::left, 1);
    const struct {
        std::int16_t t;
        double vx, vy;
    } cases[] = {
        {1, 500, 0},      {40, 500, 0},      {41, 500, -300},  {50, 500, -300},   {60, 500, -300},
        {61, -500, -300}, {80, -500, -300},  {81, -500, 0},    {100, -500, 0},    {101, -500, 300},
        {130, -500, 300}, {131, 500, 300},   {140, 500, 300},
    };
    for (const auto& c : cases) {
        Actor& s = shot(100.0, 100.0, Facing::right, 11);
        s.phase_timer = static_cast<std::int16_t>(c.t - 1);
        pass();
        EXPECT_EQ(s.scratch1, 9.0f);
        EXPECT_EQ(evader.scratch1, 10.0f);
        EXPECT_EQ(s.vx, c.vx) << "t " << c.t;
        EXPECT_EQ(s.vy, c.vy) << "t " << c.t;
    }
    Actor& s = characters[10];
    EXPECT_EQ(s.phase_timer, 0);  // restarted at 140
    pass();
    EXPECT_EQ(s.phase_timer, 1);
}

// Called back (evader animation 4) it steps 10 px across and 7 px up or
// down toward 120 px above the evader's feet, and goes once within both.
TEST_F(OrbitShotCase, ReturnsToItsEvaderWhenCalledBack) {
    Actor& evader = put(9, ActorKind::evader, 600.0, 300.0, Facing::left, 4);
    Actor& s = shot(575.0, 194.0, Facing::right, 11);
    s.phase_timer = 70;
    pass();
    EXPECT_EQ(s.x, 585.0);
    EXPECT_EQ(s.y, 187.0);
    EXPECT_EQ(s.phase_timer, 0);
    EXPECT_EQ(s.vx, 0.0);
    EXPECT_EQ(s.vy, 0.0);
    EXPECT_EQ(s.kind, ActorKind::shot);
    pass();  // (595, 180): 5 and 0 away
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(evader.kind, ActorKind::evader);
}

TEST_F(OrbitShotCase, GoesWhenItsEvaderIsBeatenAndLoopsOnWhenItsSlotEmpties) {
    Actor& evader = put(9, ActorKind::evader, 600.0, 300.0, Facing::left, 8);
    Actor& s = shot(100.0, 100.0, Facing::right, 11);
    pass();
    EXPECT_EQ(s.kind, 0);

    evader.anim = 2;
    Actor& t = shot(100.0, 100.0, Facing::right, 11, 11);
    pass();
    evader.kind = 0;  // gone; its slot still reads animation 2
    t.phase_timer = 49;
    pass();
    EXPECT_EQ(t.kind, ActorKind::shot);
    EXPECT_EQ(t.vx, 500.0);
    EXPECT_EQ(t.vy, -300.0);
}

// Drift with its target (200, 300) and duration 30 already drawn: 5 px a
// step on each axis, no velocity; after step 30 it becomes an aimed shot
// that flies from the next step on.
TEST_F(EnemyShotCase, DriftMovesItselfThenTurnsIntoAnAimedShot) {
    Actor& s = shot(300.0, 302.0, Facing::right, -12);
    s.scratch1 = 200.0f;
    s.scratch2 = 300.0f;
    s.scratch3 = 30.0f;
    pass();
    EXPECT_EQ(s.x, 295.0);
    EXPECT_EQ(s.y, 302.0);  // within 5 px of the target height
    EXPECT_EQ(s.vx, 0.0);
    EXPECT_EQ(s.vy, 0.0);
    s.phase_timer = 30;
    pass();  // t = 31 > 30
    EXPECT_EQ(s.variant, 14);
    EXPECT_EQ(s.phase_timer, 1);
    EXPECT_EQ(s.scratch1, 0.0f);
    EXPECT_EQ(s.scratch2, 0.0f);
    EXPECT_EQ(s.scratch3, 0.0f);
    EXPECT_EQ(s.vx, 0.0);
    EXPECT_EQ(s.vy, 0.0);
    s.x = 80.0;
    s.y = 420.0;
    pass();  // aimed like any variant-14 shot, not mirrored
    EXPECT_EQ(s.vx, 400.0);
    EXPECT_EQ(s.vy, -100.0);
}

// Drawn once: INT(150 r) + 120; later steps draw nothing.
TEST_F(EnemyShotCase, RandomDiagonalDrawsItsFallOnce) {
    headless_script_rnd({0.5f});
    Actor& s = shot(100.0, 100.0, Facing::left, 5);
    passes(3);
    EXPECT_EQ(s.vx, -250.0);
    EXPECT_EQ(s.vy, 195.0);
    EXPECT_EQ(headless_rnd_draws(), 1);
}

// Target x, target y, duration, in that order: facing right the target
// lies INT(-200 r) + x - 90, facing left INT(200 r) + x + 90; y + INT(300 r)
// - 150; 20 + INT(25 r) steps. A target of exactly 0 becomes 1.
TEST_F(EnemyShotCase, DriftDrawsItsTargetAndDuration) {
    const struct {
        double x;
        std::int16_t facing;
        float rx;
        float tx;
    } cases[] = {
        {300.0, Facing::right, 0.5f, 110.0f},   // -100 + 300 - 90
        {300.0, Facing::right, 0.001f, 209.0f}, // INT(-0.2) = -1
        {300.0, Facing::left, 0.25f, 440.0f},   // 50 + 300 + 90
        {90.0, Facing::right, 0.0f, 1.0f},      // 0 + 90 - 90 = 0 -> 1
    };
    for (const auto& c : cases) {
        headless_script_rnd({c.rx, 0.5f, 0.5f});
        Actor& s = shot(c.x, 300.0, c.facing, 12);
        pass();
        EXPECT_EQ(s.scratch1, c.tx) << c.x << " " << c.rx;
        EXPECT_EQ(s.scratch2, 300.0f);
        EXPECT_EQ(s.scratch3, 32.0f);
    }
    headless_script_rnd({0.5f, 0.9f, 0.999f});  // y: 270 + 150 - 150
    Actor& s = shot(300.0, 150.0, Facing::right, 12);
    pass();
    EXPECT_EQ(s.scratch2, 270.0f);
    EXPECT_EQ(s.scratch3, 44.0f);
    EXPECT_EQ(s.x, 295.0);
    EXPECT_EQ(s.y, 155.0);
    EXPECT_EQ(headless_rnd_draws(), 15);
}

// Above top - 20 it goes, and five falling shots (variant 15, look 8,
// facing right) appear at y = top - INT(200 r) and x = left + INT(930 r
// + 20), the y drawn first in each.
TEST_F(EnemyShotCase, RainRiserRainsFiveShotsAcrossTheView) {
    view_at(1000.0f, 100.0f);
    Actor& s = shot(1300.0, 79.0, Facing::left, 13, 40);
    headless_script_rnd({0.5f, 0.0f, 0.999f, 0.999f, 0.0f, 0.5f, 0.25f, 0.25f, 0.1f, 0.9f});
    pass();
    EXPECT_EQ(s.kind, 0);
    const struct {
        double x, y;
    } rain[] = {{1020.0, 0.0}, {1949.0, -99.0}, {1485.0, 100.0}, {1252.0, 50.0}, {1857.0, 80.0}};
    std::size_t k = 0;
    for (const Actor& a : characters) {
        if (a.kind != ActorKind::shot) continue;
        ASSERT_LT(k, 5u);
        EXPECT_EQ(a.x, rain[k].x) << k;
        EXPECT_EQ(a.y, rain[k].y) << k;
        EXPECT_EQ(a.anim, 8);
        EXPECT_EQ(a.variant, 15);
        EXPECT_EQ(a.facing, Facing::right);
        ++k;
    }
    EXPECT_EQ(k, 5u);
    pass();  // the rain falls at 300 px/s
    EXPECT_EQ(characters[2].vy, 300.0);
    EXPECT_EQ(characters[2].vx, 0.0);
}

TEST_F(EnemyShotCase, RainRiserRisesUntilTwentyAboveTheView) {
    view_at(0.0f, 100.0f);
    Actor& s = shot(300.0, 80.0, Facing::left, 13);
    pass();  // exactly top - 20: stays
    EXPECT_EQ(s.kind, ActorKind::shot);
    EXPECT_EQ(s.vy, -300.0);
    EXPECT_EQ(s.vx, 0.0);
}

// Lob with arc strength 12, forward 300 and burst after 100 steps drawn:
// vy = (t - 20)^3 / |t - 20.01| * 12 / 12.
TEST_F(EnemyShotCase, LobArcsAndBursts) {
    const struct {
        std::int16_t t;
        float strength;
        double vy;
    } cases[] = {
        {20, 12.0f, 0.0},
        {1, 12.0f, static_cast<float>(-6859.0 / 19.01 * 12.0f / 12.0)},   // -360.8 up
        {1, 29.0f, static_cast<float>(-6859.0 / 19.01 * 29.0f / 12.0)},   // -871.9: no limit up
        {25, 12.0f, static_cast<float>(125.0 / 4.99 * 12.0f / 12.0)},     // 25.05 down
        {40, 12.0f, static_cast<float>(8000.0 / 19.99 * 12.0f / 12.0)},   // 400.2: below the cap
        {60, 12.0f, 550.0},                                               // 1600.4: capped
    };
    for (const auto& c : cases) {
        Actor& s = shot(300.0, 300.0, Facing::left, 16);
        s.scratch1 = c.strength;
        s.scratch2 = 300.0f;
        s.scratch3 = 100.0f;
        s.phase_timer = static_cast<std::int16_t>(c.t - 1);
        pass();
        EXPECT_EQ(s.vx, -300.0) << c.t;
        EXPECT_EQ(s.vy, c.vy) << c.t;
    }
}

TEST_F(EnemyShotCase, LobBurstsAfterItsDrawnStepsAndFliesOn) {
    Actor& s = shot(300.0, 300.0, Facing::right, 16);
    s.scratch1 = 12.0f;
    s.scratch2 = 300.0f;
    s.scratch3 = 100.0f;
    s.phase_timer = 99;
    pass();
    EXPECT_EQ(s.anim, 2);
    pass();
    EXPECT_EQ(s.anim, 6);
    s.frame = 2;
    pass();  // already bursting: not restarted, still moving
    EXPECT_EQ(s.frame, 2);
    EXPECT_EQ(s.vx, 300.0);
    EXPECT_EQ(s.vy, 550.0);
}

// Arc strength INT(20 r) + 10, forward INT(500 r) + 150 (a third of it
// within 200 px of the player), burst after INT(100 r) + 40, in order.
TEST_F(EnemyShotCase, LobDrawsItsThreeValuesInOrder) {
    headless_script_rnd({0.5f, 0.5f, 0.5f, 0.25f, 0.3f, 0.0f});
    Actor& far = shot(100.0, 300.0, Facing::right, 16);
    pass();
    EXPECT_EQ(far.scratch1, 20.0f);
    EXPECT_EQ(far.scratch2, 400.0f);
    EXPECT_EQ(far.scratch3, 90.0f);
    Actor& near = shot(300.0, 300.0, Facing::right, 16, 11);
    near.phase_timer = 5;  // the far shot draws nothing more
    pass();
    EXPECT_EQ(near.scratch1, 15.0f);
    EXPECT_EQ(near.scratch2, 300.0f / 3.0f);
    EXPECT_EQ(near.scratch3, 40.0f);
    EXPECT_EQ(headless_rnd_draws(), 6);
}

// 17: INT(100 r) - 50, a draw of exactly 0 drawn again next step; 18:
// INT(200 r) + 150.
TEST_F(EnemyShotCase, FallingShotsDrawTheirForwardSpeed) {
    headless_script_rnd({0.5f, 0.7f, 0.1f});
    Actor& scatter = shot(300.0, 300.0, Facing::right, 17);
    pass();
    EXPECT_EQ(scatter.vx, 0.0);
    EXPECT_EQ(scatter.vy, 300.0);
    pass();
    EXPECT_EQ(scatter.vx, 20.0);
    scatter.kind = 0;
    Actor& forward = shot(300.0, 300.0, Facing::left, 18);
    pass();
    EXPECT_EQ(forward.vx, -170.0);
    EXPECT_EQ(headless_rnd_draws(), 3);
}

TEST_F(EnemyShotCase, FallingScatterAndForwardKeepTheirDrawnSpeed) {
    Actor& scatter = shot(300.0, 300.0, Facing::left, 17);
    scatter.scratch1 = -30.0f;
    Actor& forward = shot(300.0, 300.0, Facing::left, -18, 11);
    forward.scratch1 = 200.0f;
    pass();
    EXPECT_EQ(scatter.vx, 30.0);
    EXPECT_EQ(scatter.vy, 300.0);
    EXPECT_EQ(forward.vx, 200.0);
    EXPECT_EQ(forward.vy, 300.0);
}

}  // namespace
