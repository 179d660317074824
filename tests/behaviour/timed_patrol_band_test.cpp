// The timed attacker, the block patrollers and the band attacker, with
// the player at (500, 500) and the view at (0, 0) (centre 480, R 959).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "behaviour/behaviour_fixture.h"
#include "behaviour/frame_scripts.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t enemy_slot = 4;

class TimedPatrolBand : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        place_player(500, 500).hp = 3;
        for (std::int16_t kind : {24, 25, 27}) {
            define_still(kind, 1, 1);
            define_still(kind, 2, 1);
            define_still(kind, 3, 2);
            define_still(kind, 4, 2);
        }
    }

    // Idle (animation 1), ready, facing left; the case sees t = `t` next.
    static Actor& enemy(std::int16_t kind, std::int16_t variant, double x, double y, std::int16_t t) {
        Actor& a = place_character(enemy_slot, kind, x, y);
        a.variant = variant;
        a.anim = 1;
        a.anim_idle = 1;
        a.anim_walk = 2;
        a.anim_attack1 = kind == ActorKind::band_attacker ? 2 : 3;
        a.anim_attack2 = kind == ActorKind::band_attacker ? 3 : 4;
        a.phase_timer = static_cast<std::int16_t>(t - 1);
        return a;
    }
};

// Walks while 200 px or more away; nearer, attacks once t >= 101 and it
// is idle or walking: attack 2 (4) when the player's feet are higher than
// its own, else attack 1 (3), also when the position code is 0.
TEST_F(TimedPatrolBand, TimedAttackerClosesInAndStrikes) {
    const struct {
        const char* what;
        double x, y;
        std::int16_t t, anim, state, variant;
        std::int16_t anim_after, t_after;
    } cases[] = {
        {"200 px away walks", 300, 500, 50, 1, 1, 1, 2, 50},
        {"199 px away waits", 301, 500, 100, 1, 1, 1, 1, 100},
        {"199 px away at t 101, level", 301, 500, 101, 1, 1, 1, 3, 0},
        {"player higher", 301, 600, 101, 1, 1, 1, 4, 0},
        {"player lower", 301, 400, 101, 1, 1, 1, 3, 0},
        {"player higher, in the gap at 80.5 px", 419.5, 600, 101, 2, 1, 1, 3, 0},
        {"attacking", 301, 500, 500, 3, 2, 1, 3, 500},
        {"knocked down", 301, 500, 101, 1, 8, 1, 1, 101},
        {"variant 2", 301, 500, 101, 1, 1, 2, 1, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Actor& a = enemy(ActorKind::timed_attacker, c.variant, c.x, c.y, c.t);
        a.anim = c.anim;
        a.state = c.state;
        run_behaviour_pass();
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.phase, 0);
        EXPECT_EQ(a.phase_timer, c.t_after);
    }
}

// Variant 2 keeps 150 px inside the right edge (809), stepping 6 px while
// idle or walking and more than 50 px away; at t 200 it attacks wherever
// it is, the attack replacing the patrol. It is drawn at depth 1.
TEST_F(TimedPatrolBand, RightSidePatrollerStepsAndAttacks) {
    blocks[1].type = 4;
    blocks[1].top_left_x = 0;
    blocks[1].bottom_right_x = 2000;
    const struct {
        const char* what;
        double x;
        std::int16_t t, anim;
        double x_after;
        std::int16_t anim_after, t_after;
    } cases[] = {
        {"50 px away", 859, 50, 1, 859, 1, 50},
        {"51 px away", 860, 50, 1, 854, 2, 50},
        {"51 px away, attacking", 860, 50, 3, 860, 3, 50},
        {"51 px away at t 200", 860, 200, 1, 854, 3, 0},
        {"at its post at t 200", 809, 200, 1, 809, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Actor& a = enemy(ActorKind::block_patroller, 2, c.x, 500, c.t);
        a.anim = c.anim;
        a.standing_block = 1;
        run_behaviour_pass();
        EXPECT_EQ(a.x, c.x_after);
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.phase_timer, c.t_after);
        EXPECT_EQ(a.layer, 1);
    }
}

// Variant 1 walks toward the view's centre (480) while more than 300 px
// from it; within, it stands and attacks 101 steps later, even when the
// view has moved on meanwhile, and then every 102 steps.
TEST_F(TimedPatrolBand, CentrePatrollerStandsAndAttacksNearTheCentre) {
    Actor& far = enemy(ActorKind::block_patroller_heavy, 1, 781, 500, 1);
    run_behaviour_pass();
    EXPECT_EQ(far.x, 779);
    EXPECT_EQ(far.phase, 0);

    Actor& a = enemy(ActorKind::block_patroller_heavy, 1, 780, 500, 1);
    std::vector<int> attacks;
    for (int pass = 1; pass <= 320; ++pass) {
        run_behaviour_pass();
        if (pass == 1) {
            EXPECT_EQ(a.phase, 1);
            EXPECT_EQ(a.phase_timer, 0);
            set_view(2000, 0);
        }
        if (pass == 102) set_view(0, 0);
        if (a.anim == 3) {
            attacks.push_back(pass);
            a.anim = 1;
        }
    }
    EXPECT_EQ(attacks, (std::vector<int>{102, 204, 306}));
    EXPECT_EQ(a.x, 780);
}

// Any variant is drawn at depth 1 while immune; otherwise only variant 2
// (and the others keep the factory's 0).
TEST_F(TimedPatrolBand, PatrollerLayer) {
    const struct {
        std::int16_t variant, state, layer;
    } cases[] = {{3, 9, 1}, {1, 9, 1}, {3, 8, 0}, {1, 1, 0}, {2, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " state " << c.state);
        Actor& a = enemy(ActorKind::block_patroller, c.variant, 480, 500, 5);
        a.layer = 0;
        a.state = c.state;
        run_behaviour_pass();
        EXPECT_EQ(a.layer, c.layer);
    }
}

// From idle and at t >= 201: attack 1 (2) within 150 px, attack 2 (3)
// within 500, each turning to the player (to its right). The command's own
// guard drops it for a busy actor, but the case has no state test and
// still restarts t.
TEST_F(TimedPatrolBand, BandAttackerStrikesWithinItsBands) {
    const struct {
        const char* what;
        double x;
        std::int16_t t, anim, state, variant;
        std::int16_t anim_after, t_after, facing_after;
    } cases[] = {
        {"149 px", 351, 201, 1, 1, 1, 2, 0, Facing::right},
        {"150 px", 350, 201, 1, 1, 1, 3, 0, Facing::right},
        {"499 px", 1, 201, 1, 1, 1, 3, 0, Facing::right},
        {"500 px", 0, 201, 1, 1, 1, 1, 201, Facing::left},
        {"t 200", 351, 200, 1, 1, 1, 1, 200, Facing::left},
        {"not idle", 351, 300, 3, 2, 1, 3, 300, Facing::left},
        {"busy but idle", 351, 201, 1, 2, 1, 1, 0, Facing::left},
        {"variant 2", 351, 201, 1, 1, 2, 1, 201, Facing::left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Actor& a = enemy(ActorKind::band_attacker, c.variant, c.x, 500, c.t);
        a.anim = c.anim;
        a.state = c.state;
        run_behaviour_pass();
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.phase_timer, c.t_after);
        EXPECT_EQ(a.facing, c.facing_after);
    }
}

// Farther than 500 px it waits with t still counting and strikes at the
// first step the player comes within reach.
TEST_F(TimedPatrolBand, BandAttackerWaitsForThePlayer) {
    Actor& a = enemy(ActorKind::band_attacker, 1, 0, 500, 1);
    for (int pass = 1; pass <= 300; ++pass) run_behaviour_pass();
    EXPECT_EQ(a.phase_timer, 300);
    EXPECT_EQ(a.anim, 1);
    characters[1].x = 499;
    run_behaviour_pass();
    EXPECT_EQ(a.anim, 3);
    EXPECT_EQ(a.phase_timer, 0);
}

}  // namespace
