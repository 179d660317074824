// Closing attackers (kind 15) and pacers (kind 16).
#include <gtest/gtest.h>

#include <cstdint>

#include "behaviour/actor_command.h"
#include "fighter_fixture.h"
#include "shell/shared_state.h"

namespace {

using ClosingAttackerCase = FighterTest;

// Each row puts the player at this x and the closer at player_x + dx on the same y, so dx alone
// sets the distance that the attack and walk ranges are measured by.
constexpr double player_x = 3000;

// One case of a closing attacker's step: the fields up to command are written onto the actor or
// passed to step_at, and the *_after fields are the expected results; designated initialisers let
// a row name only what differs from these defaults.
struct CloserRow {
    const char* what;
    std::int16_t variant;
    double y = 1500;
    std::int16_t phase = 0;
    // Passed as the second argument of step_at; the rows pin the edges: 150 keeps a settled closer
    // waiting and 151 acts, while a resting one holds at 300 and returns to phase 1 at 301.
    std::int16_t t = 10;
    std::int16_t state = ActorState::ready;
    std::int16_t anim = 0;  // 0: its idle animation
    std::int16_t block = 0;
    double vy = 0;
    std::int16_t layer = 4;  // as created
    // Rows use 250 against 350 and 300 against 301 to pin the range edges; the -350 row puts the
    // closer on the player's left.
    double dx = 200;
    float command = 0;
    std::int16_t phase_after = 0;
    // Left at 0 in rows that act, so the phase timer is expected to restart there: e.g. v1 at t =
    // 151 in band 2 attacks and goes to phase 2 with timer 0.
    std::int16_t timer_after = 0;
    std::int16_t layer_after = 4;
    std::int16_t anim_after = -1;  // -1: not checked
};

// Variant 1 idles in 2, variants 2 and 3 in 4. Emerging above y = 1540:
// animation 2 (variant 1) or 3 (variant 2, turning to the player) and
// layer 2.
TEST_F(ClosingAttackerCase, EmergesSettlesAndAttacks) {
    // Every iteration re-places the player and the fighter and rewrites each field the rows
    // control, so the rows can be read one by one.
    const CloserRow rows[] = {
        {.what = "knocked down: nothing", .variant = 1, .state = 8, .anim = 1, .timer_after = 10},
        {.what = "v1 at 1600: still rising", .variant = 1, .y = 1600, .anim = 1, .timer_after = 10},
        {.what = "v1 at 1540: still rising", .variant = 1, .y = 1540, .anim = 1, .timer_after = 10},
        {.what = "v1 at 1539.5: emerges", .variant = 1, .y = 1539.5, .anim = 1, .phase_after = 1,
         .layer_after = 2, .anim_after = 2},
        {.what = "v1 settled, t = 151, band 2", .variant = 1, .phase = 1, .t = 151, .layer = 2,
         .command = ActorCommand::attack_1, .phase_after = 2, .layer_after = 2},
        {.what = "v1 settled, t = 151, band 3", .variant = 1, .phase = 1, .t = 151, .layer = 2, .dx = 300,
         .phase_after = 1, .timer_after = 151, .layer_after = 2},
        {.what = "v1 settled, t = 150", .variant = 1, .phase = 1, .t = 150, .layer = 2, .phase_after = 1,
         .timer_after = 150, .layer_after = 2},
        {.what = "v1 resting, t = 300", .variant = 1, .phase = 2, .t = 300, .layer = 2, .phase_after = 2,
         .timer_after = 300, .layer_after = 2},
        {.what = "v1 rested, t = 301", .variant = 1, .phase = 2, .t = 301, .layer = 2, .phase_after = 1,
         .layer_after = 2},
        {.what = "v2 emerges", .variant = 2, .anim = 1, .command = ActorCommand::face_player, .phase_after = 1,
         .layer_after = 2, .anim_after = 3},
        {.what = "v2 in layer 2 at vy 20", .variant = 2, .phase = 1, .vy = 20, .layer = 2, .phase_after = 1,
         .timer_after = 10, .layer_after = 2},
        {.what = "v2 in layer 2 at vy 20.5", .variant = 2, .phase = 1, .vy = 20.5, .layer = 2, .phase_after = 1,
         .timer_after = 10, .layer_after = 1},
        {.what = "v2 idle on a block, t = 151, 250 px", .variant = 2, .phase = 1, .t = 151, .block = 3, .layer = 1,
         .dx = 250, .command = ActorCommand::attack_3, .phase_after = 1, .layer_after = 1},
        {.what = "v2 idle on a block, t = 151, 350 px", .variant = 2, .phase = 1, .t = 151, .block = 3,
         .layer = 1, .dx = -350, .command = ActorCommand::walk_toward_player, .phase_after = 2, .layer_after = 1},
        {.what = "v2 idle in the air, t = 151", .variant = 2, .phase = 1, .t = 151, .layer = 1, .phase_after = 1,
         .timer_after = 151, .layer_after = 1},
        {.what = "v2 busy on a block, t = 151", .variant = 2, .phase = 1, .t = 151, .anim = 3, .block = 3,
         .layer = 1, .phase_after = 1, .timer_after = 151, .layer_after = 1},
        {.what = "v2 idle on a block, t = 150", .variant = 2, .phase = 1, .t = 150, .block = 3, .layer = 1,
         .phase_after = 1, .timer_after = 150, .layer_after = 1},
        {.what = "v2 walking, 300 px: strikes", .variant = 2, .phase = 2, .t = 40, .anim = 5, .layer = 1,
         .dx = 300, .command = ActorCommand::attack_3, .phase_after = 1, .layer_after = 1},
        {.what = "v2 walking, 301 px: walks on", .variant = 2, .phase = 2, .t = 40, .anim = 5, .layer = 1,
         .dx = 301, .command = ActorCommand::walk_toward_player, .phase_after = 2, .timer_after = 40,
         .layer_after = 1},
    };
    for (const CloserRow& row : rows) {
        // Attaches row.what to any failing expectation in this iteration, naming the row.
        SCOPED_TRACE(row.what);
        place_player(player_x, row.y);
        Actor& c = place_fighter(ActorKind::closing_attacker, 1, row.variant, player_x + row.dx, row.y, Facing::left);
        c.state = row.state;
        c.phase = row.phase;
        // 0 keeps the idle animation the variant was created with, so rows need not know it; other
        // values force one, e.g. 1 for a closer still rising or 3 for one busy on a block.
        c.anim = row.anim == 0 ? c.anim_idle : row.anim;
        c.standing_block = row.block;
        c.vy = row.vy;
        c.layer = row.layer;
        // Rows that expect no command compare the returned float against the default 0.
        EXPECT_EQ(step_at(c, row.t), row.command);
        EXPECT_EQ(c.phase, row.phase_after);
        EXPECT_EQ(c.phase_timer, row.timer_after);
        EXPECT_EQ(c.layer, row.layer_after);
        // Only emerging rows check the animation; elsewhere it is left to whatever the step chose.
        if (row.anim_after >= 0) {
            EXPECT_EQ(c.anim, row.anim_after);
        }
    }
}

// Variant 3 settles at once and is a variant 2 from its second step on,
// never emerging.
TEST_F(ClosingAttackerCase, Variant3StartsSettled) {
    place_player(player_x, 1600);
    Actor& c = place_fighter(ActorKind::closing_attacker, 1, 3, player_x + 500, 1600, Facing::left);
    // The first step gives no command and turns the closer into a settled variant 2: phase 1,
    // timer 0, layer 2, idle animation 4.
    EXPECT_EQ(step(c), 0.0f);
    EXPECT_EQ(c.variant, 2);
    EXPECT_EQ(c.phase, 1);
    EXPECT_EQ(c.phase_timer, 0);
    EXPECT_EQ(c.layer, 2);
    EXPECT_EQ(c.anim, 4);

    // vy 30 is past the 20 that keeps layer 2 in the table above, so the second step, now run as
    // variant 2, drops it to layer 1.
    c.vy = 30;
    c.y = 1500;  // above the emerging line: a phase 0 would turn it now
    EXPECT_EQ(step(c), 0.0f);
    EXPECT_EQ(c.layer, 1);
    EXPECT_EQ(c.anim, 4);
    EXPECT_EQ(c.phase, 1);

    // A second variant 3, knocked down before its first step, keeps its variant: the conversion
    // does not happen in that state.
    Actor& down = place_fighter(ActorKind::closing_attacker, 1, 3, player_x + 500, 1600, Facing::left);
    down.state = ActorState::knocked_down;
    step(down);
    EXPECT_EQ(down.variant, 3);
}

// The player stands at (3000, 700) in every pacer test; pacer() puts a pacer at y 700 facing left,
// and character() fills a slot at x = 100 per slot, where the pacer's searches can find it.
class PacerCase : public FighterTest {
protected:
    Actor& pacer(double x = 5000) { return place_fighter(ActorKind::pacer, 1, 1, x, 700, Facing::left); }
    static Actor& character(std::int16_t slot, std::int16_t kind, std::int16_t anim, std::int16_t variant) {
        Actor& a = place_character(slot, kind, 100.0 * slot, 700);
        a.anim = anim;
        a.variant = variant;
        return a;
    }
    // Animation 9 and variant 1 are the shape the pacer links to; hp alone then chooses the script
    // step.
    static Actor& stage_object(std::int16_t slot, std::int16_t hp) {
        Actor& a = character(slot, ActorKind::stage_object, 9, 1);
        a.hp = hp;
        return a;
    }
    void SetUp() override {
        FighterTest::SetUp();
        place_player(3000, 700);
    }
};

struct LinkRow {
    const char* what;
    std::int16_t hp;  // of the stage object of animation 9 in slot 7
    // The expected script step, read back from scratch2.
    float step_after;
    std::int16_t anim_after;
};

// At x 5000: linked (1), alarmed at 19 hit points (2, animation 2), off
// walking right at 14 (3, animation 3), all in one step when the object
// is already that damaged.
TEST_F(PacerCase, FollowsItsStageObjectsDamage) {
    // The thresholds traced: 20 stays at step 1, 19 and 15 give step 2, and 14 and below give step
    // 3.
    const LinkRow rows[] = {
        {"20 hit points", 20, 1, 1},
        {"19 hit points", 19, 2, 2},
        {"15 hit points", 15, 2, 2},
        {"14 hit points", 14, 3, 3},
        {"10 hit points", 10, 3, 3},
    };
    for (const LinkRow& row : rows) {
        SCOPED_TRACE(row.what);
        Actor& p = pacer();
        stage_object(7, row.hp);
        step(p);
        // The linked slot is kept as a float in scratch1.
        EXPECT_EQ(p.scratch1, 7.0f);
        EXPECT_EQ(p.scratch2, row.step_after);
        EXPECT_EQ(p.anim, row.anim_after);
        // Facing is only checked for the rows that walk off.
        if (row.step_after == 3) {
            EXPECT_EQ(p.facing, Facing::right);
        }
    }
}

// Only a stage object (kind 5) of animation 9 in slots 1..99 links.
TEST_F(PacerCase, LinksOnlyToAStageObjectOfAnimation9) {
    const struct {
        const char* what;
        std::int16_t slot, kind, anim;
    } rows[] = {
        {"stage object of animation 4", 7, ActorKind::stage_object, 4},
        {"grunt of animation 9", 7, ActorKind::grunt, 9},
        {"stage object in slot 100", 100, ActorKind::stage_object, 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears the previous row's character, so a leftover stage object in slot 7 cannot link.
        for (Actor& a : characters) a.kind = 0;
        Actor& p = pacer();
        // Five hit points would send a linked pacer straight to step 3, so scratch2 staying 0
        // shows that no link was made.
        character(row.slot, row.kind, row.anim, 1).hp = 5;
        step(p);
        EXPECT_EQ(p.scratch1, 0.0f);
        EXPECT_EQ(p.scratch2, 0.0f);
        EXPECT_EQ(p.anim, 1);
    }
}

// Off walking, it links the first waking walker of variant 2.
TEST_F(PacerCase, LinksTheFirstWakingWalkerOfVariant2) {
    Actor& p = pacer();
    stage_object(7, 10);
    character(8, ActorKind::waking_walker, 3, 1);
    character(9, ActorKind::waking_walker, 3, 2);
    character(10, ActorKind::waking_walker, 3, 2);
    // Slot 8 is variant 1, so slot 9 is the first variant-2 walker; slot 10 also qualifies but is
    // not taken.
    step(p);
    EXPECT_EQ(p.scratch3, 9.0f);

    // The stage object in slot 7 still has 10 hit points; with the walkers cleared, this pacer
    // still reaches step 3, but scratch3 stays 0.
    Actor& q = pacer();
    for (std::int16_t s : {8, 9, 10}) characters[s].kind = 0;
    step(q);
    EXPECT_EQ(q.scratch2, 3.0f);
    EXPECT_EQ(q.scratch3, 0.0f);
}

// A stage object removed since (its record cleared) reads 0 hit points.
TEST_F(PacerCase, ARemovedStageObjectCountsAsDamaged) {
    // The link to slot 7 at step 1 is set by hand; the cleared record's 0 hit points are under the
    // step-3 threshold of 14.
    Actor& p = pacer();
    p.scratch1 = 7;
    p.scratch2 = 1;
    characters[7] = Actor{};
    step(p);
    EXPECT_EQ(p.scratch2, 3.0f);
    EXPECT_EQ(p.anim, 3);
}

// The starting script step, animation and walker slot are written onto the pacer; walker_state
// goes onto the walker in slot 9.
struct LaterRow {
    const char* what;
    double x;
    float step;
    std::int16_t anim;
    float walker_slot;
    std::int16_t walker_state;
    float step_after;
    std::int16_t anim_after;
    std::int16_t facing_after;
};

TEST_F(PacerCase, WaitsAtItsPlaceForTheWalkersEnd) {
    // 7899.5 keeps walking and 7900 switches to waiting at step 4 with animation 1; a walker in
    // state 9 moves it to step 5 with animation 4; animation 16 jumps from step 3 to 5 and keeps
    // that animation.
    const LaterRow rows[] = {
        {"walking, 7899.5", 7899.5, 3, 3, 9, 1, 3, 3, Facing::left},
        {"walking, 7900: turns and waits", 7900, 3, 3, 9, 1, 4, 1, Facing::left},
        {"walker in state 8", 7900, 4, 1, 9, 8, 4, 1, Facing::left},
        {"walker in state 9: done", 7900, 4, 1, 9, 9, 5, 4, Facing::left},
        {"no walker: slot 0 is never in state 9", 7900, 4, 1, 0, 9, 4, 1, Facing::left},
        {"animation 16 ends the script", 7900, 3, 16, 9, 9, 5, 16, Facing::left},
    };
    for (const LaterRow& row : rows) {
        SCOPED_TRACE(row.what);
        Actor& p = pacer(row.x);
        // One hit point is already under the threshold of 14, so the damage check only ever asks
        // for step 3 and leaves these later steps in place.
        stage_object(7, 1);
        character(9, ActorKind::waking_walker, 10, 2).state = row.walker_state;
        p.scratch1 = 7;
        p.scratch2 = row.step;
        // Slot 0 in the no-walker row makes the walker placed in slot 9 irrelevant, even in state
        // 9.
        p.scratch3 = row.walker_slot;
        p.anim = row.anim;
        step(p);
        EXPECT_EQ(p.scratch2, row.step_after);
        EXPECT_EQ(p.anim, row.anim_after);
        EXPECT_EQ(p.facing, row.facing_after);
    }
}

// Animation 16 before the link: script step 5, and then, as the search
// succeeds in the same step, script step 1.
TEST_F(PacerCase, Animation16BeforeTheLinkIsOverwrittenByIt) {
    // Animation 16 is set before the first step, while scratch1 still holds no link.
    Actor& p = pacer();
    p.anim = 16;
    stage_object(7, 20);
    step(p);
    EXPECT_EQ(p.scratch1, 7.0f);
    EXPECT_EQ(p.scratch2, 1.0f);
}

}  // namespace
