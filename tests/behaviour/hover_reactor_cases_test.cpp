// Hover attackers and position reactors.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/spawn_character.h"
#include "behaviour/stage_cast_fixture.h"

namespace {

class HoverAttackerCase : public StageCastTest {
protected:
    Actor& hover(double x, double y, std::int16_t variant, std::int16_t anim = 1) {
        Actor& h = put(5, ActorKind::hover_attacker, x, y, Facing::left, anim, variant);
        h.state = ActorState::floating;
        h.anim_idle = 1;
        h.anim_attack1 = 2;
        h.anim_attack2 = 6;
        h.anim_attack3 = 9;
        return h;
    }
};

// Its timer runs outside the view: at t = 500 it attacks in the first step
// it is inside, then 400 steps later.
TEST_F(HoverAttackerCase, RhythmAttackerAttacksOnEnteringTheViewThenEveryFourHundredSteps) {
    Actor& h = hover(1000.0, 200.0, 1);
    h.phase_timer = 499;
    pass();
    EXPECT_EQ(h.anim, 1);
    EXPECT_EQ(h.phase_timer, 500);
    h.x = 900.0;
    pass();
    EXPECT_EQ(h.anim, 2);
    EXPECT_EQ(h.phase_timer, 0);
    h.anim = 1;
    passes(399);
    EXPECT_EQ(h.anim, 1);
    pass();
    EXPECT_EQ(h.anim, 2);
}

// With the view at left 0 its middle is right - 480 = 479.
TEST_F(HoverAttackerCase, HeightMatcherFacesTheMiddleOfTheView) {
    Actor& h = hover(479.0, 300.0, 2);
    pass();
    EXPECT_EQ(h.facing, Facing::right);
    h.x = 480.0;
    pass();
    EXPECT_EQ(h.facing, Facing::left);
}

// 3 px above the player's feet (400): 5 px down to 402, within 5 px, so
// phase 1 starts in the same step and adds sin(0) = 0.
TEST_F(HoverAttackerCase, HeightMatcherBobsOnceLevelWithThePlayer) {
    Actor& h = hover(300.0, 397.0, 2);
    h.phase_timer = 40;
    pass();
    EXPECT_EQ(h.phase, 1);
    EXPECT_EQ(h.phase_timer, 0);
    EXPECT_EQ(h.y, 402.0);
    pass();  // t = 1: sin(4 degrees)
    EXPECT_DOUBLE_EQ(h.y, 402.0 + std::sin(4 * 0.0174532925199433));
}

// A bobbing phase of 200 steps attacks once, at t = 50, and ends at 200.
TEST_F(HoverAttackerCase, HeightMatcherAttacksOncePerBobbingPhase) {
    Actor& h = hover(300.0, 400.0, 2);
    h.phase = 1;
    h.phase_timer = 0;
    int attacks = 0;
    for (int step = 1; step <= 200; ++step) {
        pass();
        if (h.anim == 6) {
            ++attacks;
            EXPECT_EQ(step, 50);
            h.anim = 1;
        }
    }
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(h.phase, 0);
    EXPECT_EQ(h.phase_timer, 0);
}

// Knocked down exactly at t = 200, it misses its return to phase 0, and
// bobs on without attacking once it can act again.
TEST_F(HoverAttackerCase, HeightMatcherKnockedDownAtTwoHundredBobsOnWithoutAttacking) {
    Actor& h = hover(300.0, 400.0, 2);
    h.phase = 1;
    h.phase_timer = 199;
    h.state = ActorState::knocked_down;
    const double y = h.y;
    pass();
    EXPECT_EQ(h.phase, 1);
    EXPECT_EQ(h.y, y);
    h.state = ActorState::floating;
    passes(300);
    EXPECT_EQ(h.phase, 1);
    EXPECT_EQ(h.anim, 1);
    EXPECT_EQ(h.phase_timer, 500);
}

// 300 px/s forward every step; one draw in every step it acts, wherever
// it is; INT(40 r) = 20 (r in [0.5, 0.525)) attacks while it shows 5 and
// is more than 200 px inside both view edges (200 < x < 759).
TEST_F(HoverAttackerCase, StraightFlyerDrawsEveryStepAndAttacksWellInsideTheView) {
    const struct {
        double x;
        std::int16_t anim;
        float r;
        std::int16_t after;
    } cases[] = {
        {400.0, 5, 0.5f, 9},    {400.0, 5, 0.524f, 9}, {400.0, 5, 0.4999f, 5}, {400.0, 5, 0.525f, 5},
        {200.0, 5, 0.5f, 5},    {201.0, 5, 0.5f, 9},   {759.0, 5, 0.5f, 5},     {1500.0, 5, 0.5f, 5},
        {400.0, 1, 0.5f, 1},
    };
    std::int64_t draws = 0;
    for (const auto& c : cases) {
        headless_script_rnd({c.r});
        Actor& h = hover(c.x, 300.0, 3, c.anim);
        pass();
        EXPECT_EQ(h.anim, c.after) << c.x << " " << c.anim << " " << c.r;
        EXPECT_EQ(h.vx, -300.0);
        EXPECT_EQ(headless_rnd_draws(), ++draws);
    }
}

// Removed at t = 300 exactly; one draw per step until then.
TEST_F(HoverAttackerCase, StraightFlyerLeavesAfterThreeHundredSteps) {
    headless_script_rnd(std::vector<float>(300, 0.0f));
    Actor& h = hover(-500.0, 300.0, 3, 5);
    passes(299);
    EXPECT_EQ(h.kind, ActorKind::hover_attacker);
    pass();
    EXPECT_EQ(h.kind, 0);
    EXPECT_EQ(headless_rnd_draws(), 300);
}

// Knocked down at t = 300 it neither draws nor goes, then or later.
TEST_F(HoverAttackerCase, StraightFlyerKnockedDownAtThreeHundredStays) {
    Actor& h = hover(400.0, 300.0, 3, 5);
    h.phase_timer = 299;
    h.state = ActorState::knocked_down;
    pass();
    EXPECT_EQ(h.kind, ActorKind::hover_attacker);
    EXPECT_EQ(h.vx, 0.0);
    h.state = ActorState::floating;
    headless_script_rnd(std::vector<float>(50, 0.0f));
    passes(50);
    EXPECT_EQ(h.kind, ActorKind::hover_attacker);
    EXPECT_EQ(headless_rnd_draws(), 50);
}

TEST_F(HoverAttackerCase, OtherVariantsDoNothing) {
    for (std::int16_t variant : {0, 4, -1}) {
        Actor& h = hover(300.0, 200.0, variant);
        h.phase_timer = 399;
        pass();
        EXPECT_EQ(h.anim, 1) << variant;
        EXPECT_EQ(h.facing, Facing::left) << variant;
        EXPECT_EQ(h.vx, 0.0) << variant;
    }
}

class PositionReactorCase : public StageCastTest {
protected:
    Actor& reactor(double x, double y, std::int16_t facing, std::int16_t variant = 1) {
        Actor& r = put(6, ActorKind::position_reactor, x, y, facing, 2, variant);
        r.anim_idle = 2;
        r.phase_timer = 50;
        return r;
    }
};

// The player stands at (480, 400).
TEST_F(PositionReactorCase, PicksItsReactionByPositionAndFacing) {
    const struct {
        double x, y;
        std::int16_t facing;
        std::int16_t anim;
    } cases[] = {
        {380.0, 400.0, Facing::right, 3},  // 100 px left, level (-200): faces the player
        {380.0, 400.0, Facing::left, 5},
        {780.0, 450.0, Facing::left, 4},   // 300 px right, 50 lower (3000)
        {780.0, 450.0, Facing::right, 6},
        {420.0, 450.0, Facing::right, 4},  // 60 px left, lower (1000)
        {380.0, 450.0, Facing::right, 3},  // 100 px left, lower (-2000)
        {480.0, 200.0, Facing::right, 5},  // feet exactly 200 higher: code 0, same x
        {560.5, 400.0, Facing::left, 3},   // in the gap at 80.5: code 0
    };
    for (const auto& c : cases) {
        Actor& r = reactor(c.x, c.y, c.facing);
        pass();
        EXPECT_EQ(r.anim, c.anim) << c.x << " " << c.y << " " << c.facing;
        EXPECT_EQ(r.phase_timer, -100);
        EXPECT_EQ(r.facing, c.facing);  // it never turns
    }
}

// It reacts at t >= 51, only while idle, and whatever its state; it
// then waits 151 steps.
TEST_F(PositionReactorCase, ReactsOnlyWhenIdleAndItsTimerAllows) {
    Actor& r = reactor(380.0, 400.0, Facing::right);
    r.phase_timer = 49;
    r.state = ActorState::immune;
    pass();
    EXPECT_EQ(r.anim, 2);
    pass();
    EXPECT_EQ(r.anim, 3);
    r.anim = 2;
    passes(150);
    EXPECT_EQ(r.anim, 2);
    r.anim = 4;  // not idle
    passes(5);
    EXPECT_EQ(r.anim, 4);
    r.anim = 2;
    pass();
    EXPECT_EQ(r.anim, 3);
}

// The layer comes from the per-kind table by scene (layer 0 in stage 1,
// else 1), not from the spawn parameter.
TEST_F(PositionReactorCase, LayerFollowsTheSceneNotTheParameter) {
    const struct {
        float scene, param;
        std::int16_t layer;
    } cases[] = {{1.0f, 1.0f, 0}, {1.0f, 2.0f, 0}, {0.0f, 1.0f, 1}, {0.0f, 2.0f, 1}};
    for (const auto& c : cases) {
        scene_state.scene_id = c.scene;
        spawn_character(ActorKind::position_reactor, 300.0f, 400.0f, Facing::left, 1.0f, c.param);
        Actor& r = characters[static_cast<std::size_t>(last_spawned)];
        EXPECT_EQ(r.layer, c.layer) << c.scene << " " << c.param;
        r.kind = 0;
    }
}

TEST_F(PositionReactorCase, OtherVariantsDoNothing) {
    for (std::int16_t variant : {0, 2, -1}) {
        Actor& r = reactor(380.0, 400.0, Facing::right, variant);
        pass();
        EXPECT_EQ(r.anim, 2) << variant;
        EXPECT_EQ(r.phase_timer, 51) << variant;
    }
}

}  // namespace
