// Motion: the pinned kind, the left world edge, hit timers, integration
// and the rules of single kinds.
#include "physics/motion.h"

#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "mover.h"
#include "physics/active_lists.h"
#include "shell/shared_state.h"

namespace {

// Every test resets the headless backend and the shared game state and fixes the step at 0.016 s,
// so expected positions are start plus velocity times that float step.
class Motion : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
        step_dt = 0.016f;
    }

    // Places a fresh actor of the given kind in characters[slot] through mover, on frame 1, with
    // fall and jump animations 1000 and 1001 so tests can tell when motion switches a player to
    // them.
    static Actor& actor(std::int16_t slot, std::int16_t kind, double x = 1000, double y = 400) {
        Actor& a = mover(characters[slot], slot, kind, x, y, x, y);
        a.frame = 1;
        a.anim_fall = 1000;
        a.anim_jump = 1001;
        return a;
    }

    // The lists are built before moving, so move_actors works from the build's snapshot:
    // RemovedCharacterStillMoves clears the kind after the build and the actor still moves.
    static void step() {
        build_active_lists();
        move_actors();
    }
};

TEST_F(Motion, IntegratesOneStep) {
    Actor& a = actor(4, ActorKind::grunt);
    a.vx = 400;
    a.vy = -600;
    step();
    // 0.016f is not exactly 0.016, so the exact check repeats the float-to-double cast, while the
    // near checks hold the rounded values 1006.4 and 390.4.
    EXPECT_EQ(a.x, 1000 + 400 * static_cast<double>(0.016f));
    EXPECT_EQ(a.y, 400 - 600 * static_cast<double>(0.016f));
    EXPECT_NEAR(a.x, 1006.4, 1e-5);
    EXPECT_NEAR(a.y, 390.4, 1e-5);
}

TEST_F(Motion, PinnedKindFollowsTheViewAndNextIsStillMoved) {
    camera.left = 300;
    camera.bottom = 539;
    Actor& pinned = actor(4, ActorKind::left_pinned, 5, 5);
    pinned.vx = 100;
    pinned.invulnerable_steps = 3;
    Actor& next = actor(5, ActorKind::grunt);
    next.vx = 100;
    step();
    // With the view's left at 300 and bottom at 539, the pinned actor lands at 540, 539 whatever
    // its velocity, and its invulnerability count is not decremented.
    EXPECT_EQ(pinned.x, 540);
    EXPECT_EQ(pinned.y, 539);
    EXPECT_EQ(pinned.invulnerable_steps, 3);
    EXPECT_GT(next.x, 1000);
}

// Both actors have zero velocity: the one at 50 is pushed to 51 and the one at 51 stays, so the
// edge test does not depend on this step's movement.
TEST_F(Motion, LeftWorldEdgeUsesTheFullWidthBeforeMoving) {
    Actor& at50 = actor(4, ActorKind::grunt, 50);
    Actor& at51 = actor(5, ActorKind::grunt, 51);
    step();
    EXPECT_EQ(at50.x, 51);
    EXPECT_EQ(at51.x, 51);
}

// Counts of 2 and 1 reach 0 after two steps; one already at 0 stays at 0 rather than going
// negative.
TEST_F(Motion, TimersCountDownToZero) {
    Actor& a = actor(4, ActorKind::grunt);
    a.invulnerable_steps = 2;
    a.arm2_cooldown = 1;
    a.arm3_cooldown = 0;
    step();
    step();
    EXPECT_EQ(a.invulnerable_steps, 0);
    EXPECT_EQ(a.arm2_cooldown, 0);
    EXPECT_EQ(a.arm3_cooldown, 0);
}

TEST_F(Motion, RemovedCharacterStillMoves) {
    Actor& a = actor(4, ActorKind::grunt);
    a.vx = 100;
    build_active_lists();
    a.kind = 0;
    move_actors();
    EXPECT_GT(a.x, 1000);
}

// A ground counter of -7 keeps the current animation and -8 switches to the fall animation 1000;
// the jump flag holds while the jump animation 1001 plays and clears once another animation is on
// the ground.
TEST_F(Motion, PlayerFallAnimationAndJumpFlag) {
    Actor& p = actor(1, ActorKind::player);
    p.anim = 1;
    p.ground_counter = -7;
    step();
    EXPECT_EQ(p.anim, 1);
    p.ground_counter = -8;
    step();
    EXPECT_EQ(p.anim, 1000);

    p.jumping = 1;
    p.anim = 1001;
    step();
    EXPECT_EQ(p.jumping, 1);
    p.anim = 2;
    p.ground_counter = 0;
    step();
    EXPECT_EQ(p.jumping, 0);
}

// The boss on animation 4 in layer -1 is given vy -500; while still rising it stays in layer -1,
// and once vy turns positive it joins layer 1 with variant 2.
TEST_F(Motion, StageBossRisesThenJoinsLayerOne) {
    camera.top = 0;
    Actor& boss = actor(4, ActorKind::stage_boss, 1000, 600);
    boss.anim = 4;
    boss.layer = -1;
    step();
    EXPECT_EQ(boss.vy, -500);
    boss.y = -501;  // its feet 501 above the view top
    boss.vy = -400;
    step();
    EXPECT_EQ(boss.vy, -400);
    EXPECT_EQ(boss.layer, -1);
    boss.vy = 10;
    step();
    EXPECT_EQ(boss.layer, 1);
    EXPECT_EQ(boss.variant, 2);
}

TEST_F(Motion, SineFlyerGoesToLayerFourAboveState7) {
    Actor& f = actor(4, ActorKind::sine_flyer);
    f.state = 7;
    step();
    EXPECT_EQ(f.layer, 1);
    f.state = 8;
    step();
    EXPECT_EQ(f.layer, 4);
}

// Animation 7 started at 10 holds at 10.5 and is back to 1 at 10.516, so its length lies between
// those two times.
TEST_F(Motion, LandingRulesOfCatcherAndTimedAttacker) {
    Actor& catcher = actor(4, ActorKind::projectile_catcher);
    catcher.anim = 12;
    step();
    EXPECT_EQ(catcher.anim, 12) << "airborne: no standing block";
    catcher.standing_block = 1;
    step();
    EXPECT_EQ(catcher.anim, 1);

    catcher.anim = 7;
    catcher.anim_start = 10;
    game_clock = 10.5;
    step();
    EXPECT_EQ(catcher.anim, 7);
    game_clock = 10.516;
    step();
    EXPECT_EQ(catcher.anim, 1);

    Actor& timed = actor(5, ActorKind::timed_attacker);
    timed.anim = 5;
    timed.standing_block = 2;
    step();
    EXPECT_EQ(timed.anim, 1);
}

// The catcher faces right at (1000, 400): it takes projectiles of slots 1
// to 15 in front of it, less than 40 across, 100 up and 10 down.
TEST_F(Motion, CatcherTurnsProjectilesInFrontIntoEnemyShots) {
    Actor& catcher = actor(4, ActorKind::projectile_catcher);
    catcher.anim = 8;
    catcher.frame = 2;
    struct Shot {
        std::size_t slot;
        double x, y;
        bool caught;
    };
    // Slot 5 at 39 across and 1 down is caught; 40 across, exactly 100 up, 10 down, slot 16 and a
    // shot behind are all refused.
    const Shot shots[] = {
        {3, 1020, 380, true},   {5, 1039, 401, true},  {6, 980, 380, false},  // behind
        {7, 1040, 380, false},  {8, 1020, 300, false},  // 100 up exactly
        {9, 1020, 410, false},  {16, 1020, 380, false},
    };
    for (const Shot& s : shots) {
        Actor& p = projectiles[s.slot];
        p = Actor{};
        p.kind = ActorKind::shot;
        p.slot = static_cast<std::int16_t>(s.slot);
        p.x = s.x;
        p.y = s.y;
        p.anim = 12;
    }
    step();
    for (const Shot& s : shots) {
        EXPECT_EQ(projectiles[s.slot].kind, s.caught ? 0 : ActorKind::shot) << "slot " << s.slot;
    }
    // The caught ones come back in the order of their slots, in the first
    // free character slots.
    const Actor& first = characters[2];
    EXPECT_EQ(first.kind, ActorKind::shot);
    EXPECT_EQ(first.x, 1020);
    EXPECT_EQ(first.y, 380);
    EXPECT_EQ(first.facing, Facing::right);
    // The caught shot moves from animation 12 to 13 and takes the catcher's facing.
    EXPECT_EQ(first.anim, 13);
    EXPECT_EQ(characters[3].kind, ActorKind::shot);
    EXPECT_EQ(characters[3].x, 1039);
    // Only two shots are caught, so slot 5, just after the catcher in slot 4, stays empty.
    EXPECT_EQ(characters[5].kind, 0);
}

// The shot sits inside the catching area, so only the catcher's frame 1 keeps it from being
// caught.
TEST_F(Motion, CatcherOnItsFirstFrameCatchesNothing) {
    Actor& catcher = actor(4, ActorKind::projectile_catcher);
    catcher.anim = 8;
    projectiles[1].kind = ActorKind::shot;
    projectiles[1].x = 1020;
    projectiles[1].y = 380;
    step();
    EXPECT_EQ(projectiles[1].kind, ActorKind::shot);
}

// A panel animation, the steps it waits and the animation that follows.
struct PanelCase {
    std::int16_t anim;
    std::int16_t wait;
    std::int16_t next;
};

// Each animation holds while anim_steps equals its wait and moves on one step later; 85 leads back
// to 7, and 26, absent from the chain, holds even after 30000 steps.
TEST_F(Motion, ScenePanelChain) {
    const PanelCase cases[] = {{6, 300, 85}, {20, 60, 21}, {25, 60, 26}, {44, 120, 45},
                               {47, 120, 48}, {70, 180, 71}, {85, 150, 7}};
    for (const PanelCase& c : cases) {
        Actor& panel = actor(4, ActorKind::scene_panel);
        panel.anim = c.anim;
        panel.anim_steps = c.wait;
        step();
        EXPECT_EQ(panel.anim, c.anim) << "waits " << c.wait << " steps in " << c.anim;
        panel.anim_steps = static_cast<std::int16_t>(c.wait + 1);
        step();
        EXPECT_EQ(panel.anim, c.next) << "after " << c.anim;
    }
    Actor& other = actor(4, ActorKind::scene_panel);
    other.anim = 26;
    other.anim_steps = 30000;
    step();
    EXPECT_EQ(other.anim, 26);
}

}  // namespace
