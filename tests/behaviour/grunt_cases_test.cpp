// Grunts by variant and stage objects.
#include <gtest/gtest.h>

#include "actors/spawn_character.h"
#include "behaviour/stage_cast_fixture.h"

namespace {

class GruntCase : public StageCastTest {
protected:
    // A grunt from the factory (look by animation: below 6, 6..9, 10..14),
    // ready to act.
    Actor& grunt(double x, double y, std::int16_t facing, std::int16_t anim, std::int16_t variant) {
        spawn_character(ActorKind::grunt, static_cast<float>(x), static_cast<float>(y), facing, anim, variant);
        Actor& g = characters[static_cast<std::size_t>(last_spawned)];
        g.state = ActorState::ready;
        return g;
    }
};

// The player stands at (480, 400). A stalker 100 px left of it (band 2,
// in view) closes in and attacks first in its 201st step (timer 201 > 200),
// then waits until its timer passes 200 again from -100: 301 steps.
TEST_F(GruntCase, StalkerAttacksFirstInItsTwoHundredFirstStep) {
    Actor& g = grunt(380.0, 400.0, Facing::left, 1, 1);
    passes(200);
    EXPECT_EQ(g.anim, 2);  // walking toward the player
    EXPECT_EQ(g.facing, Facing::right);
    pass();
    EXPECT_EQ(g.anim, 3);
    EXPECT_EQ(g.phase_timer, -100);
    g.anim = g.anim_idle;
    passes(300);
    EXPECT_NE(g.anim, 3);
    pass();
    EXPECT_EQ(g.anim, 3);
}

// Step 1 sets the timer to 100 and makes it a stalker; in step k its
// timer reads 100 + (k - 1), past 200 first at k = 102.
TEST_F(GruntCase, EarlyStalkerAttacksInItsHundredSecondStep) {
    Actor& g = grunt(430.0, 400.0, Facing::right, 1, 4);
    pass();
    EXPECT_EQ(g.variant, 1);
    EXPECT_EQ(g.phase_timer, 100);
    EXPECT_EQ(g.anim, 1);  // nothing else in that step
    passes(100);
    EXPECT_NE(g.anim, 3);
    pass();
    EXPECT_EQ(g.anim, 3);
}

TEST_F(GruntCase, StalkerWalksOnlyInViewAndBeyondEightyPixels) {
    const struct {
        double x;
        std::int16_t timer;  // before the step
        std::int16_t anim;   // after it
    } cases[] = {
        {380.0, 0, 2},     // band 2, in view: walks
        {420.0, 0, 1},     // band 1: stays
        {-20.0, 0, 1},     // band 4 but out of view
        {960.0, 0, 1},     // on the right edge: not strictly inside
        {-20.0, 250, 1},   // timer past 200, player 500 px off: nothing
        {200.0, 250, 1},   // timer past 200, 280 px off (band 3): nothing
        {240.0, 250, 3},   // 240 px (band 2): attacks
    };
    for (const auto& c : cases) {
        Actor& g = grunt(c.x, 400.0, Facing::right, 1, 1);
        g.phase_timer = c.timer;
        pass();
        EXPECT_EQ(g.anim, c.anim) << c.x << " " << c.timer;
        EXPECT_EQ(g.phase_timer, c.anim == 3 ? -100 : c.timer + 1) << c.x;
        g.kind = 0;
    }
}

// Sentries of look 6 (idle 6, attack 1 = 7, attack 2 = 15, walk 8).
TEST_F(GruntCase, SentryStrikesHighOrLowByHeight) {
    const struct {
        double y;
        std::int16_t anim;
    } cases[] = {
        {400.0, 7},  // level: attack 1
        {450.0, 7},  // lower: attack 1
        {399.0, 15}, // above: attack 2
        {100.0, 15}, // far above
    };
    for (const auto& c : cases) {
        Actor& g = grunt(300.0, c.y, Facing::left, 6, 2);
        g.phase_timer = 200;
        pass();
        EXPECT_EQ(g.anim, c.anim) << c.y;
        EXPECT_EQ(g.facing, Facing::right) << c.y;  // turned to the player
        EXPECT_EQ(g.phase_timer, -100);
        g.kind = 0;
    }
}

TEST_F(GruntCase, SentryTurnsFirstThenStepsForward) {
    Actor& g = grunt(300.0, 400.0, Facing::left, 6, 2);
    pass();  // facing away: the turn replaces the step
    EXPECT_EQ(g.facing, Facing::right);
    EXPECT_EQ(g.anim, 6);
    pass();
    EXPECT_EQ(g.anim, 8);
    // Not idle: nothing, however long it waits.
    g.facing = Facing::left;
    g.phase_timer = 500;
    pass();
    EXPECT_EQ(g.anim, 8);
    EXPECT_EQ(g.facing, Facing::left);
    EXPECT_EQ(g.phase_timer, 501);
}

// The reset also comes when the player is too far for an attack (band
// 4): the attack window closes with nothing queued.
TEST_F(GruntCase, SentryTooFarResetsItsTimerWithoutAttacking) {
    Actor& g = grunt(-100.0, 400.0, Facing::right, 6, 2);
    g.phase_timer = 300;
    pass();
    EXPECT_EQ(g.anim, 6);
    EXPECT_EQ(g.phase_timer, -100);
}

// Runners of look 10 (run-in 10 on layer 4, run 11 = idle, attack 12).
TEST_F(GruntCase, RunnerStuckTurnsBackWithoutChangingHeight) {
    Actor& g = grunt(300.0, 350.0, Facing::right, 11, 3);
    g.stuck_steps = 8;
    pass();
    EXPECT_EQ(g.facing, Facing::left);
    EXPECT_EQ(g.stuck_steps, 4.0);
    EXPECT_EQ(g.y, 350.0);
    EXPECT_EQ(g.layer, 1);
}

TEST_F(GruntCase, RunnerStuckFourToSevenOnlyTurnsBeyondTheEdge) {
    Actor& g = grunt(1210.0, 350.0, Facing::right, 11, 3);  // 251 px past right 959
    g.stuck_steps = 5;
    pass();
    EXPECT_EQ(g.facing, Facing::left);
    EXPECT_EQ(g.stuck_steps, 5.0);
    EXPECT_EQ(g.y, 350.0);
    // 250 px past the edge exactly is not beyond it.
    Actor& h = grunt(1209.0, 350.0, Facing::right, 11, 3);
    pass();
    EXPECT_EQ(h.facing, Facing::right);
}

// Not stuck and 251 px past the edge it runs to: it turns and drops back
// in at top + 150 + INT(200 r): r = 0.5 puts it 250 below the top (100).
TEST_F(GruntCase, RunnerBeyondTheViewTurnsAndDropsBackIn) {
    view_at(0.0f, 100.0f);
    headless_script_rnd({0.5f, 0.999f});
    Actor& right = grunt(1210.0, 500.0, Facing::right, 11, 3);
    pass();
    EXPECT_EQ(right.facing, Facing::left);
    EXPECT_EQ(right.y, 350.0);  // 100 + 150 + INT(100)
    right.kind = 0;
    Actor& left = grunt(-251.0, 600.0, Facing::left, 11, 3);
    pass();
    EXPECT_EQ(left.facing, Facing::right);
    EXPECT_EQ(left.y, 449.0);  // 100 + 150 + INT(199.8)
    EXPECT_EQ(headless_rnd_draws(), 2);
}

TEST_F(GruntCase, RunnerAttacksEveryHundredAndOneStepsUnlessItTurns) {
    Actor& g = grunt(300.0, 350.0, Facing::right, 11, 3);
    g.phase_timer = 100;
    pass();
    EXPECT_EQ(g.anim, 12);
    EXPECT_EQ(g.phase_timer, 0);
    g.anim = 11;
    g.stuck_steps = 9;
    g.phase_timer = 100;
    pass();  // attack queued, then the turn replaces it
    EXPECT_EQ(g.anim, 11);
    EXPECT_EQ(g.facing, Facing::left);
    EXPECT_EQ(g.phase_timer, 0);
}

TEST_F(GruntCase, BackgroundRunnerComesBackOnlyOnTheRight) {
    view_at(1000.0f, 100.0f);
    Actor& g = grunt(2260.0, 500.0, Facing::right, 10, 3);  // 301 px past right 1959
    g.phase_timer = 500;  // no attack on layer 4
    pass();
    EXPECT_EQ(g.layer, 4);
    EXPECT_EQ(g.facing, Facing::left);
    EXPECT_EQ(g.y, 250.0);
    EXPECT_EQ(g.anim, 11);
    pass();  // now in its idle run: layer 1 rules
    EXPECT_EQ(g.layer, 1);
    EXPECT_EQ(g.anim, 12);

    Actor& left = grunt(100.0, 500.0, Facing::left, 10, 3);  // far left: no turn
    pass();
    EXPECT_EQ(left.facing, Facing::left);
    EXPECT_EQ(left.layer, 4);
}

TEST_F(GruntCase, KnockedDownRunnerKeepsItsLayerAndQueuesNothing) {
    Actor& g = grunt(300.0, 350.0, Facing::right, 11, 3);
    g.layer = 4;
    g.stuck_steps = 9;
    g.phase_timer = 300;
    g.state = ActorState::knocked_down;
    pass();
    EXPECT_EQ(g.layer, 4);
    EXPECT_EQ(g.facing, Facing::right);
    EXPECT_EQ(g.stuck_steps, 9.0);
}

TEST_F(GruntCase, OtherVariantsDoNothing) {
    for (std::int16_t variant : {0, 5, 9, -1, -3}) {
        Actor& g = grunt(380.0, 400.0, Facing::left, 11, variant);
        g.phase_timer = 300;
        g.stuck_steps = 9;
        pass();
        EXPECT_EQ(g.anim, 11) << variant;
        EXPECT_EQ(g.facing, Facing::left) << variant;
        EXPECT_EQ(g.layer, 4) << variant;
        EXPECT_EQ(g.phase_timer, 301) << variant;
        g.kind = 0;
    }
}

class StageObjectCase : public StageCastTest {};

// Animation 12 sinks on layer -1 and goes once more than 400 px below the
// view's bottom (539).
TEST_F(StageObjectCase, SinkingObjectGoesFarBelowTheView) {
    Actor& o = put(5, ActorKind::stage_object, 300.0, 939.0, Facing::left, 12);
    pass();
    EXPECT_EQ(o.kind, ActorKind::stage_object);
    EXPECT_EQ(o.layer, -1);
    o.y = 939.5;
    pass();
    EXPECT_EQ(o.kind, 0);
}

// Variant 1 below x 20 reappears at 3000 + INT(500 r), then 100 +
// INT(400 r) below the view top, x drawn first.
TEST_F(StageObjectCase, DriftingDecorReappearsFarRight) {
    view_at(0.0f, 300.0f);
    headless_script_rnd({0.25f, 0.5f});
    Actor& d = put(6, ActorKind::stage_object, 19.5, 200.0, Facing::left, 13, 1);
    pass();
    EXPECT_EQ(d.x, 3125.0);
    EXPECT_EQ(d.y, 600.0);
    pass();  // far from x 20 now: not moved again, no draw
    EXPECT_EQ(d.x, 3125.0);
    EXPECT_EQ(headless_rnd_draws(), 2);
}

// Variant 2 rises 8 px a step from 200 below the view's bottom (839) to
// more than 100 above its top (300), then starts again up to 199 px right
// of the view's right edge (959).
TEST_F(StageObjectCase, RisingDecorLoopsThroughTheView) {
    view_at(0.0f, 300.0f);
    headless_script_rnd({0.75f, 0.1f});
    Actor& o = put(5, ActorKind::stage_object, 500.0, 199.0, Facing::left, 13, 2);
    pass();
    EXPECT_EQ(o.x, 1109.0);  // 959 + INT(150)
    EXPECT_EQ(o.y, 1031.0);  // 839 + 200, then 8 up
    int steps = 1;
    while (o.y >= 200.0 && steps < 1000) {
        pass();
        ++steps;
    }
    // From 1039 by 8 px a step, first below 200 after 105 steps (1039 - 840).
    EXPECT_EQ(steps, 105);
    EXPECT_EQ(o.y, 199.0);
    pass();
    EXPECT_EQ(o.x, 979.0);  // 959 + INT(20)
    EXPECT_EQ(headless_rnd_draws(), 2);
}

TEST_F(StageObjectCase, RisingDecorClimbsEightPixelsAStep) {
    view_at(0.0f, 300.0f);
    Actor& o = put(5, ActorKind::stage_object, 500.0, 200.0, Facing::left, 13, 2);
    pass();  // 200 is exactly top - 100: not above it yet
    EXPECT_EQ(o.y, 192.0);
    EXPECT_EQ(o.x, 500.0);
    Actor& d = put(6, ActorKind::stage_object, 20.0, 200.0, Facing::left, 13, 1);
    pass();  // x - 20 is 0, not below: stays
    EXPECT_EQ(d.x, 20.0);
    EXPECT_EQ(d.y, 200.0);
}

}  // namespace
