// The projectile catcher on a view at (0, 0): L 0, R 959, T 0, so the
// view's centre is 480. Its animations here only hold and set the state
// its stand-in data gives them (ready 1, busy 2, floating 4); the kind's
// ids come from the actor factory's table.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "actors/animation.h"
#include "actors/kind_table.h"
#include "behaviour/behaviour_fixture.h"
#include "behaviour/frame_scripts.h"
#include "headless.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t catcher_slot = 4;

class ProjectileCatcher : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        place_player(700, 500).hp = 3;
        const struct {
            std::int16_t anim, state;
        } anims[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2},  {6, 2},  {7, 4},
                     {8, 2}, {9, 2}, {10, 1}, {11, 1}, {12, 1}, {14, 8}, {15, 9}};
        for (const auto& a : anims) define_still(ActorKind::projectile_catcher, a.anim, a.state);
        set_arms(4, 4);
    }

    // Idle, ready, facing left, with full hit points; the case sees t = `t`.
    static Actor& catcher(std::int16_t variant, double x, double y, std::int16_t t = 1) {
        Actor& a = place_character(catcher_slot, ActorKind::projectile_catcher, x, y);
        apply_kind_table(a, 1, variant);
        a.max_hp = a.hp;
        a.variant = variant;
        a.anim = 1;
        a.phase_timer = static_cast<std::int16_t>(t - 1);
        return a;
    }

    // The arm actors showing `anim2` and `anim3`, both at rest in 4.
    static void set_arms(std::int16_t anim2, std::int16_t anim3) {
        for (std::int16_t slot : {2, 3}) {
            Actor& arm = place_character(slot, ActorKind::arm, 700, 500, Facing::right);
            arm.anim_idle = 4;
            arm.anim = slot == 2 ? anim2 : anim3;
        }
    }

    static Actor& projectile(std::size_t slot, double x, double y, double prev_x) {
        Actor& p = projectiles[slot];
        p = Actor{};
        p.kind = ActorKind::shot;
        p.slot = static_cast<std::int16_t>(slot);
        p.x = x;
        p.prev_x = prev_x;
        p.y = y;
        p.prev_y = y;
        return p;
    }
};

// Anim after each pass in which it changed, by pass number.
using AnimChanges = std::map<int, std::int16_t>;

AnimChanges run_passes(const Actor& a, int passes) {
    AnimChanges changes;
    std::int16_t last = a.anim;
    for (int pass = 1; pass <= passes; ++pass) {
        run_behaviour_pass();
        if (a.anim != last) changes[pass] = a.anim;
        last = a.anim;
    }
    return changes;
}

// saved + (max - saved) / 2 in single precision, ties to even: 101 + 49.5
// = 150.5 -> 150; 99 + 50.5 = 149.5 -> 150; 37 + 81.5 = 118.5 -> 118.
// Applied whenever the hit points are full, in any variant, but not to a
// catcher that is down.
TEST_F(ProjectileCatcher, StartsBetweenTheSavedHitPointsAndItsOwn) {
    const struct {
        std::int16_t saved, hp, max_hp, state, variant;
        std::int16_t hp_after;
    } cases[] = {
        {101, 200, 200, 1, 3, 150}, {99, 200, 200, 1, 3, 150}, {37, 200, 200, 1, 1, 118},
        {101, 199, 200, 1, 3, 199}, {0, 200, 200, 1, 3, 200},  {101, 200, 200, 8, 3, 200},
        {101, 200, 200, 1, 7, 150}, {100, 150, 150, 1, 3, 125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << " hp " << c.hp << "/" << c.max_hp);
        scene_state.saved_boss_hp = c.saved;
        Actor& a = catcher(c.variant, 1500, 500);
        a.hp = c.hp;
        a.max_hp = c.max_hp;
        a.state = c.state;
        run_behaviour_pass();
        EXPECT_EQ(a.hp, c.hp_after);
        EXPECT_EQ(scene_state.saved_boss_hp, c.saved);
    }
}

// Attack 2, attack 3 and death hold x its full width (120) inside the view
// (R = 959), in any state; other animations do not.
TEST_F(ProjectileCatcher, KeepsInsideTheViewWhileAttackingOrDying) {
    const struct {
        std::int16_t anim, state;
        double x, x_after;
    } cases[] = {
        {15, 9, 949, 839}, {5, 2, 50, 120}, {6, 2, 900, 839}, {9, 2, 121, 121}, {1, 1, 949, 949}, {14, 8, 949, 949},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anim);
        Actor& a = catcher(7, c.x, 500);
        a.anim = c.anim;
        a.state = c.state;
        run_behaviour_pass();
        EXPECT_EQ(a.x, c.x_after);
    }
}

// The leaving catcher: from its block it jumps (11), is pushed up whenever
// it falls, shows 6 above world y 220 and is gone at y 0, its hit points
// kept for the next catcher, which starts with 37 + (200 - 37) / 2 = 118.
TEST_F(ProjectileCatcher, LeavingCatcherJumpsOutAndKeepsItsHitPoints) {
    const struct {
        const char* what;
        std::int16_t phase, block;
        double y, vy;
        std::int16_t anim_after, phase_after;
        double vy_after;
    } cases[] = {
        {"on its block", 0, 1, 500, 0, 11, 1, 0},
        {"in the air, not yet leaving", 0, 0, 500, 100, 1, 0, 100},
        {"falling", 1, 0, 300, 100, 1, 1, -200},
        {"rising above 220", 1, 0, 219, -50, 6, 1, -50},
        {"at 220", 1, 0, 220, -50, 1, 1, -50},
        {"just below the top", 1, 0, 0.5, -50, 6, 1, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Actor& a = catcher(10, 480, c.y);
        a.phase = c.phase;
        a.standing_block = c.block;
        a.vy = c.vy;
        run_behaviour_pass();
        EXPECT_EQ(a.kind, ActorKind::projectile_catcher);
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.phase, c.phase_after);
        EXPECT_EQ(a.vy, c.vy_after);
    }

    Actor& leaving = catcher(10, 480, 0);
    leaving.hp = 37;
    run_behaviour_pass();
    EXPECT_EQ(leaving.kind, 0);
    EXPECT_EQ(scene_state.saved_boss_hp, 37);

    Actor& next = catcher(3, 480, 500);
    run_behaviour_pass();
    EXPECT_EQ(next.hp, 118);
}

// Idle and watching, facing left at (1000, 500): a shot in slots 1..10
// within 200 x 140 px on its left, travelling right (toward it), sends it
// into the catch stance (8) in the same step.
TEST_F(ProjectileCatcher, WatcherTakesItsStanceForShotsComingAtItsFront) {
    const struct {
        const char* what;
        std::size_t slot;
        double x, y, prev_x;
        bool stance;
    } cases[] = {
        {"slot 4, 150 px ahead, 50 px up", 4, 850, 450, 840, true},
        {"slot 10", 10, 850, 450, 840, true},
        {"slot 11 is not watched", 11, 850, 450, 840, false},
        {"behind it", 4, 1150, 450, 1160, false},
        {"ahead, travelling away", 4, 850, 450, 860, false},
        {"ahead, standing still", 4, 850, 450, 850, false},
        {"200 px ahead", 4, 800, 450, 790, false},
        {"140 px up", 4, 850, 360, 840, false},
        {"139 px up", 4, 850, 361, 840, true},
        {"139 px down", 4, 850, 639, 840, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        projectiles.fill(Actor{});
        projectile(c.slot, c.x, c.y, c.prev_x);
        Actor& a = catcher(3, 1000, 500, 30);
        run_behaviour_pass();
        EXPECT_EQ(a.phase, c.stance ? 5 : 0);
        EXPECT_EQ(a.phase_timer, c.stance ? 0 : 30);
        EXPECT_EQ(a.anim, c.stance ? 8 : 1);
    }
}

// Facing right, a shot on its right travelling left is caught for; with
// the player on its right the idle turn keeps it facing right.
TEST_F(ProjectileCatcher, WatcherFacingRightWatchesItsRight) {
    characters[1].x = 1300;
    projectile(2, 1150, 450, 1160);
    Actor& a = catcher(3, 1000, 500);
    a.facing = Facing::right;
    run_behaviour_pass();
    EXPECT_EQ(a.phase, 5);
    EXPECT_EQ(a.anim, 8);
}

// An arm attack within 200 px of a catcher on its block, at t >= 61: it
// picks phase 2 (first entry, t -30) or 4 (second entry: the flight starts
// in the same step, to the far side of the view and a height drawn next).
TEST_F(ProjectileCatcher, WatcherAnswersTheArms) {
    const struct {
        const char* what;
        std::int16_t arm2, arm3;
        double player_x;
        std::int16_t t, block;
        std::vector<float> draws;
        std::int16_t phase_after, t_after, anim_after;
    } cases[] = {
        {"arms at rest", 4, 4, 1050, 61, 1, {}, 0, 61, 1},
        {"201 px away", 5, 4, 1201, 61, 1, {}, 0, 61, 1},
        {"t 60", 5, 4, 1200, 60, 1, {}, 0, 60, 1},
        {"not on a block", 5, 4, 1200, 61, 0, {}, 0, 61, 1},
        {"arm 3 at 200 px, first entry", 4, 5, 1200, 61, 1, {0.0f}, 2, -30, 1},
        {"arm 2, second entry", 5, 4, 800, 100, 1, {0.5f, 0.25f}, 4, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set_arms(c.arm2, c.arm3);
        characters[1].x = c.player_x;
        Actor& a = catcher(3, 1000, 500, c.t);
        a.standing_block = c.block;
        headless_script_rnd(c.draws);
        run_behaviour_pass();
        EXPECT_EQ(a.phase, c.phase_after);
        EXPECT_EQ(a.phase_timer, c.t_after);
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.facing, c.player_x > 1000 ? Facing::right : Facing::left);
        if (c.phase_after == 4) {
            // 1000 is right of the centre: L + 200; T + 100 + INT(0.25 * 220).
            EXPECT_EQ(a.scratch1, 200.0f);
            EXPECT_EQ(a.scratch2, 155.0f);
            EXPECT_EQ(a.x, 993);
        }
    }
}

// After the answer: the wind-up 31 steps later, attack 2 at t 30 with the
// look aimed by height (6 with the player higher, else 5), attack 2 with
// the other look at t 60, then watching again.
TEST_F(ProjectileCatcher, DoubleAttackTwoLooksApart) {
    const struct {
        double player_y;
        std::int16_t first, second;
    } cases[] = {{350, 6, 5}, {500, 5, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player_y);
        set_arms(5, 4);
        characters[1].x = 1100;
        characters[1].y = c.player_y;
        Actor& a = catcher(3, 1000, 500, 61);
        a.standing_block = 1;
        headless_script_rnd({0.0f});
        const AnimChanges changes = run_passes(a, 91);
        EXPECT_EQ(changes, (AnimChanges{{32, 4}, {61, c.first}, {91, c.second}}));
        EXPECT_EQ(a.phase, 0);
        EXPECT_EQ(a.phase_timer, 0);
    }
}

// The flight goes to the far side of the view: L + 200 from right of the
// centre, R - 200 from the centre or left of it; 7 px a step on each axis,
// gravity cancelled while the height is corrected. It lands (10) as soon
// as x has arrived, wherever y is.
TEST_F(ProjectileCatcher, FlightCrossesTheViewAndLandsWhenXArrives) {
    const struct {
        const char* what;
        double x, y, vy;
        float target_x, target_y;  // 0: chosen in this step
        std::vector<float> draws;
        double x_after, y_after, vy_after;
        std::int16_t anim_after, phase_after;
        float target_x_after, target_y_after;
    } cases[] = {
        {"right of the centre", 481, 100, 0, 0, 0, {0.0f}, 474, 100, 0, 7, 4, 200, 100},
        {"at the centre", 480, 100, 0, 0, 0, {0.5f}, 487, 107, 0, 7, 4, 759, 210},
        {"height reached first", 600, 300, 40, 300, 305, {}, 593, 300, 40, 7, 4, 300, 305},
        {"x arrives first", 500, 100, 40, 505, 400, {}, 500, 107, 0, 10, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Actor& a = catcher(3, c.x, c.y);
        a.phase = 4;
        a.vy = c.vy;
        a.scratch1 = c.target_x;
        a.scratch2 = c.target_y;
        headless_script_rnd(c.draws);
        run_behaviour_pass();
        EXPECT_EQ(a.x, c.x_after);
        EXPECT_EQ(a.y, c.y_after);
        EXPECT_EQ(a.vy, c.vy_after);
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.phase, c.phase_after);
        EXPECT_EQ(a.scratch1, c.target_x_after);
        EXPECT_EQ(a.scratch2, c.target_y_after);
    }
}

// The second fighter's flight starts its pose once, on entering the phase:
// unlike the watcher's, it is not put back in flight (7) while flying. Both
// step x by 7 (1000 -> 993, target 500) and leave y within 10 px alone;
// the fighter lands (10) like the watcher once x is within 10 px.
TEST_F(ProjectileCatcher, SecondFighterFlightKeepsThePoseItShows) {
    const struct {
        const char* what;
        std::int16_t variant;
        double x;
        double x_after;
        std::int16_t anim_after, phase_after;
        float target_x_after;
    } cases[] = {
        {"second fighter, flying", 2, 1000, 993, 1, 4, 500},
        {"watcher, flying", 3, 1000, 993, 7, 4, 500},
        {"second fighter, x arrived", 2, 505, 505, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Actor& a = catcher(c.variant, c.x, 500);
        a.phase = 4;
        a.scratch1 = 500;
        a.scratch2 = 500;
        run_behaviour_pass();
        EXPECT_EQ(a.x, c.x_after);
        EXPECT_EQ(a.y, 500);
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.phase, c.phase_after);
        EXPECT_EQ(a.scratch1, c.target_x_after);
    }
}

// The stance is held for 41 steps, then a phase is drawn (INT(0.75 * 4) =
// 3), acted on from the next step: attack 3 toward the player until t 101.
TEST_F(ProjectileCatcher, StanceEndsInADrawnPhase) {
    Actor& a = catcher(3, 1000, 500);
    a.phase = 5;
    headless_script_rnd({0.75f});
    const AnimChanges changes = run_passes(a, 41);
    EXPECT_EQ(changes, (AnimChanges{{1, 8}}));
    EXPECT_EQ(a.phase, 3);
    EXPECT_EQ(a.phase_timer, 0);

    set_actor_anim(a, 1);
    run_behaviour_pass();
    EXPECT_EQ(a.anim, 9);
    EXPECT_EQ(a.facing, Facing::left);
    a.phase_timer = 100;
    run_behaviour_pass();
    EXPECT_EQ(a.phase, 0);
}

// Closing in after the stance: walk while farther than 220 px (on to the
// wind-up phase from t 51), attack 1 and a 60-step pause within.
TEST_F(ProjectileCatcher, WatcherClosesIn) {
    const struct {
        double x;
        std::int16_t t;
        std::int16_t anim_after, phase_after, t_after;
    } cases[] = {{921, 10, 2, 1, 10}, {921, 51, 2, 2, 0}, {920, 10, 3, 0, -60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " at t " << c.t);
        Actor& a = catcher(3, c.x, 500, c.t);
        a.phase = 1;
        run_behaviour_pass();
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.phase, c.phase_after);
        EXPECT_EQ(a.phase_timer, c.t_after);
    }
}

// Variant 1 over 250 steps with the player level at 140, 200 and 220 px:
// no walk within 150 px; attack 1 at t 121 within 220 px (replacing the
// walk); at 220 px the walk goes on, the wind-up comes at t 122 and attack
// 2 (5, level) 121 steps later.
TEST_F(ProjectileCatcher, FirstFighterRhythm) {
    const struct {
        double distance;
        AnimChanges changes;
    } cases[] = {
        {140, {{121, 3}}},
        {200, {{1, 2}, {121, 3}}},
        {220, {{1, 2}, {122, 4}, {243, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        Actor& a = catcher(1, 700 + c.distance, 500);
        EXPECT_EQ(run_passes(a, 250), c.changes);
    }
}

// Variant 2 draws once a step while idle or walking at 11 <= t <= 119:
// INT(r * 120) = 90 starts a flight to L + 80 + INT(r * 800) and a drawn
// height; at t 122 it draws attack 3 or the wind-up; its attack 1 comes
// from t 61.
TEST_F(ProjectileCatcher, SecondFighterDrawsFlightsAndAttacks) {
    const struct {
        const char* what;
        double distance;
        std::int16_t t;
        std::vector<float> draws;
        std::int16_t anim_after, phase_after;
        float target_x, target_y;
    } cases[] = {
        {"t 10: no draw", 400, 10, {}, 2, 0, 0, 0},
        {"t 11, 84 of 120", 400, 11, {0.7f}, 2, 0, 0, 0},
        {"t 11, 90 of 120: flight", 400, 11, {0.75f, 0.5f, 0.0f}, 7, 4, 480, 100},
        {"t 119, 90 of 120: flight", 400, 119, {0.75f, 0.0f, 0.999f}, 7, 4, 80, 319},
        {"t 120: no draw", 400, 120, {}, 2, 0, 0, 0},
        {"t 122: attack 3", 400, 122, {0.5f}, 9, 0, 0, 0},
        {"t 122: wind-up", 400, 122, {0.25f}, 4, 2, 0, 0},
        {"200 px at t 60", 200, 60, {0.0f}, 2, 0, 0, 0},
        {"200 px at t 61: attack 1", 200, 61, {}, 3, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Actor& a = catcher(2, 700 + c.distance, 500, c.t);
        headless_script_rnd(c.draws);
        run_behaviour_pass();
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.phase, c.phase_after);
        EXPECT_EQ(a.scratch1, c.target_x);
        EXPECT_EQ(a.scratch2, c.target_y);
        EXPECT_EQ(headless_rnd_left(), 0u);
    }
}

// Down (state 8 or more), the catcher only keeps inside the view: no
// stance, no command, no pick.
TEST_F(ProjectileCatcher, DownedCatcherDoesNothing) {
    set_arms(5, 5);
    projectile(4, 850, 450, 840);
    Actor& a = catcher(3, 1000, 500, 200);
    a.anim = 14;
    a.state = 8;
    a.standing_block = 1;
    run_behaviour_pass();
    EXPECT_EQ(a.phase, 0);
    EXPECT_EQ(a.anim, 14);
    EXPECT_EQ(a.facing, Facing::left);
}

}  // namespace
