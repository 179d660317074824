// Dodgers (kind 11) and sine flyers (kind 12).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "behaviour/actor_command.h"
#include "fighter_fixture.h"
#include "headless.h"
#include "shell/shared_state.h"

namespace {

constexpr double player_x = 1000;
constexpr double player_y = 500;

using DodgerCase = FighterTest;

struct TurnerRow {
    const char* what;
    double dx;  // dodger x - player x
    std::int16_t facing;
    std::int16_t phase;
    std::int16_t t;
    std::int16_t state;
    float command;
    std::int16_t phase_after;
    std::int16_t timer_after;
};

// Variant 1 (base look): turns to the player every step, attacks once
// 201 steps have passed and the player is within 400 px (band 3 or less,
// or position code 0), then waits from -100.
TEST_F(DodgerCase, TurnerTurnsAndAttacksOnItsTimer) {
    constexpr std::int16_t left = Facing::left, right = Facing::right;
    const TurnerRow rows[] = {
        {"facing away: turns", 200, right, 0, 10, 1, ActorCommand::turn_around, 0, 10},
        {"facing the player: waits", 200, left, 0, 10, 1, 0, 0, 10},
        {"t = 200 is too early", 200, left, 0, 200, 1, 0, 0, 200},
        {"t = 201 with the player 200 px away", 200, left, 0, 201, 1, ActorCommand::face_attack_1, 0, -100},
        {"the attack replaces the turn", 200, right, 0, 201, 1, ActorCommand::face_attack_1, 0, -100},
        {"ready but the player 500 px away", 500, left, 1, 300, 1, 0, 1, 300},
        {"exactly 400 px is band 3", 400, left, 1, 300, 1, ActorCommand::face_attack_1, 0, -100},
        // dx = -80.5 lies in the gap between bands 1 and 2: code 0.
        {"a position code of 0 counts as near", -80.5, right, 1, 300, 1, ActorCommand::face_attack_1, 0, -100},
        {"knocked down: nothing", 200, right, 1, 300, 8, 0, 1, 300},
    };
    for (const TurnerRow& row : rows) {
        SCOPED_TRACE(row.what);
        place_player(player_x, player_y);
        Actor& d = place_fighter(ActorKind::dodger, 1, 1, player_x + row.dx, player_y, row.facing);
        d.phase = row.phase;
        d.state = row.state;
        EXPECT_EQ(step_at(d, row.t), row.command);
        EXPECT_EQ(d.phase, row.phase_after);
        EXPECT_EQ(d.phase_timer, row.timer_after);
    }
}

// From spawning: the first attack at t = 201 (pass 201), then 301 steps
// of waiting (-100 up to 201) each time: passes 201, 502, 803.
TEST_F(DodgerCase, TurnerAttacksEvery301Steps) {
    place_player(player_x, player_y);
    Actor& d = place_fighter(ActorKind::dodger, 1, 1, player_x + 300, player_y, Facing::left);
    std::vector<int> attacks;
    for (int pass = 1; pass <= 900; ++pass) {
        if (step(d) == ActorCommand::face_attack_1) attacks.push_back(pass);
        d.state = ActorState::ready;  // the attack is over at once
    }
    EXPECT_EQ(attacks, (std::vector<int>{201, 502, 803}));
}

struct WalkerRow {
    const char* what;
    double dx;
    double dy;  // dodger feet - player feet (positive: lower)
    std::int16_t phase;
    std::int16_t t;
    float command;
    std::int16_t phase_after;
    std::int16_t timer_after;
};

// Variant 2 (walking look: idle 5): ready to attack exactly at t = 200;
// then attacks when t >= 151 or the player is within 240 px: attack 1 or 2
// from above (by band 2 or not), attack 3 at the player's height or lower.
TEST_F(DodgerCase, WalkerChoosesItsAttackByHeightAndBand) {
    const WalkerRow rows[] = {
        {"t = 200: ready, player far", 500, 0, 0, 200, 0, 1, 0},
        {"t = 200: ready and at once, from 50 px above, band 2", 200, -50, 0, 200, ActorCommand::face_attack_1, 0,
         0},
        {"t = 201 in phase 0 passes", 200, -50, 0, 201, 0, 0, 201},
        {"from above, band 2", 200, -50, 1, 10, ActorCommand::face_attack_1, 0, 0},
        {"from above, band 1", 60, -50, 1, 10, ActorCommand::face_attack_2, 0, 0},
        {"same height, band 1", 60, 0, 1, 10, ActorCommand::face_attack_3, 0, 0},
        {"lower, band 2", 200, 100, 1, 10, ActorCommand::face_attack_3, 0, 0},
        {"from above, band 3, t = 151", 300, -50, 1, 151, ActorCommand::face_attack_2, 0, 0},
        {"band 3, t = 150: waits", 300, 0, 1, 150, 0, 1, 150},
        // dy = -200 exactly gives code 0: band 0 and |code| < 100.
        {"feet exactly 200 px higher", 300, -200, 1, 10, ActorCommand::face_attack_2, 0, 0},
    };
    for (const WalkerRow& row : rows) {
        SCOPED_TRACE(row.what);
        place_player(player_x, player_y);
        Actor& d = place_fighter(ActorKind::dodger, 5, 2, player_x + row.dx, player_y + row.dy, Facing::left);
        d.phase = row.phase;
        EXPECT_EQ(step_at(d, row.t), row.command);
        EXPECT_EQ(d.phase, row.phase_after);
        EXPECT_EQ(d.phase_timer, row.timer_after);
    }
}

// 200 steps of phase 0, then with the player 300 px away 151 more: the
// first attack in pass 351, the next 200 + 151 passes later.
TEST_F(DodgerCase, WalkerAttacksEvery351StepsWhenThePlayerIsBeyond240) {
    place_player(player_x, player_y);
    Actor& d = place_fighter(ActorKind::dodger, 5, 2, player_x + 300, player_y, Facing::left);
    std::vector<int> attacks;
    for (int pass = 1; pass <= 800; ++pass) {
        if (step(d) == ActorCommand::face_attack_3) attacks.push_back(pass);
        d.anim = d.anim_idle;
        d.state = ActorState::ready;
    }
    EXPECT_EQ(attacks, (std::vector<int>{351, 702}));
}

TEST_F(DodgerCase, WalkerWalksUpToACloseLevelPlayer) {
    place_player(player_x, player_y);
    Actor& d = place_fighter(ActorKind::dodger, 5, 2, player_x + 60, player_y, Facing::left);
    // A shot coming at it in the same step: it is walking now, not idle.
    place_projectile(3, d.x - 100, player_y, 10);
    step_at(d, 10);
    EXPECT_EQ(d.anim, 9);

    Actor& higher = place_fighter(ActorKind::dodger, 5, 2, player_x + 60, player_y - 10, Facing::left);
    projectiles[3].kind = 0;
    step_at(higher, 10);
    EXPECT_EQ(higher.anim, 5);
}

// The base look names walk slot 1000, no animation: the walk is skipped.
TEST_F(DodgerCase, BaseLookDoesNotWalk) {
    place_player(player_x, player_y);
    Actor& d = place_fighter(ActorKind::dodger, 1, 2, player_x + 60, player_y, Facing::left);
    step_at(d, 10);
    EXPECT_EQ(d.anim, 1);
    EXPECT_TRUE(headless_error_boxes().empty());
}

struct DodgeRow {
    const char* what;
    std::int16_t slot;
    double distance;  // from the dodger, on its left
    double moved;     // positive: toward the dodger
    std::int16_t anim;
    std::int16_t anim_after;
};

// An idle walker in phase 0 hops (12) from the first shot in slots 1..15
// that is level, coming at it and nearer than 110 px.
TEST_F(DodgerCase, WalkerDodgesShotsWhileIdle) {
    const DodgeRow rows[] = {
        {"slot 3 at 100 px", 3, 100, 10, 5, 12},
        {"slot 15 at 100 px", 15, 100, 10, 5, 12},
        {"slot 16 is not watched", 16, 100, 10, 5, 5},
        {"110 px is not near enough", 3, 110, 10, 5, 5},
        {"a shot moving away", 3, 100, -10, 5, 5},
        {"not idle", 3, 100, 10, 6, 6},
    };
    for (const DodgeRow& row : rows) {
        SCOPED_TRACE(row.what);
        place_player(player_x, player_y);
        Actor& d = place_fighter(ActorKind::dodger, 5, 2, player_x + 500, player_y, Facing::left);
        d.anim = row.anim;
        for (Actor& p : projectiles) p.kind = 0;
        place_projectile(row.slot, d.x - row.distance, player_y, row.moved);
        step_at(d, 10);
        EXPECT_EQ(d.anim, row.anim_after);
    }
}

// Knocked down exactly at t = 200, it misses its only chance to get ready
// and never attacks again (until the timer wraps).
TEST_F(DodgerCase, WalkerKnockedDownAt200StaysInPhase0) {
    place_player(player_x, player_y);
    Actor& d = place_fighter(ActorKind::dodger, 5, 2, player_x + 200, player_y, Facing::left);
    d.state = ActorState::knocked_down;
    EXPECT_EQ(step_at(d, 200), 0.0f);
    d.state = ActorState::ready;
    for (int pass = 0; pass < 500; ++pass) {
        float command = step(d);
        EXPECT_TRUE(command == 0.0f || command == ActorCommand::turn_around) << pass;
        d.anim = d.anim_idle;
    }
    EXPECT_EQ(d.phase, 0);
}

class SineFlyerCase : public FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        // Left 1000, right 1959, top 200, bottom 739.
        set_view(1000, 200);
        place_player(1400, 700);
    }
};

TEST_F(SineFlyerCase, StationIsChosenFromTheFirstStepsView) {
    Actor& right = place_fighter(ActorKind::sine_flyer, 1, 1, 1100, 100, Facing::right);
    step(right);
    EXPECT_EQ(right.scratch1, 400.0f);   // top 200 + 200
    EXPECT_EQ(right.scratch2, 1150.0f);  // left 1000 + 150
    set_view(3000, 0);
    step(right);
    EXPECT_EQ(right.scratch1, 400.0f);
    EXPECT_EQ(right.scratch2, 1150.0f);

    set_view(1000, 200);
    Actor& left = place_fighter(ActorKind::sine_flyer, 1, 1, 1900, 100, Facing::left);
    step(left);
    EXPECT_EQ(left.scratch2, 1809.0f);  // right 1959 - 150
}

// Variant 2 takes its station and does nothing else.
TEST_F(SineFlyerCase, Variant2OnlyChoosesItsStation) {
    Actor& f = place_fighter(ActorKind::sine_flyer, 1, 2, 1300, 100, Facing::right);
    step(f);
    EXPECT_EQ(f.scratch1, 400.0f);
    EXPECT_EQ(f.scratch2, 1150.0f);
    EXPECT_EQ(f.x, 1300.0);
    EXPECT_EQ(f.y, 100.0);
    EXPECT_EQ(f.phase, 0);
}

struct ApproachRow {
    const char* what;
    double x, y;
    std::int16_t t;
    double x_after, y_after;
    std::int16_t phase_after;
};

// Station (1150, 400): 4 px a step on each axis still more than 20 px off,
// 2 px of sinking while t < 100; no move on either axis: phase 1.
TEST_F(SineFlyerCase, ApproachesItsStation) {
    const ApproachRow rows[] = {
        {"far off both ways, sinking", 1300, 500, 50, 1296, 498, 0},
        {"below and left", 1000, 300, 50, 1004, 306, 0},
        {"x within 20, y not", 1170, 500, 100, 1170, 496, 0},
        {"20 px off both ways at t = 100: arrived", 1170, 420, 100, 1170, 420, 1},
        {"20 px off at t = 99: arrived, still sinking", 1130, 380, 99, 1130, 382, 1},
    };
    for (const ApproachRow& row : rows) {
        SCOPED_TRACE(row.what);
        Actor& f = place_fighter(ActorKind::sine_flyer, 1, 1, row.x, row.y, Facing::right);
        f.scratch1 = 400;
        f.scratch2 = 1150;
        step_at(f, row.t);
        EXPECT_EQ(f.x, row.x_after);
        EXPECT_EQ(f.y, row.y_after);
        EXPECT_EQ(f.phase, row.phase_after);
    }
}

// Arriving (t becomes 0) the flyer attacks at once.
TEST_F(SineFlyerCase, AttacksInTheStepItArrives) {
    Actor& f = place_fighter(ActorKind::sine_flyer, 1, 1, 1170, 420, Facing::right);
    f.scratch1 = 400;
    f.scratch2 = 1150;
    step_at(f, 100);
    EXPECT_EQ(f.phase, 1);
    EXPECT_EQ(f.phase_timer, 0);
    EXPECT_EQ(f.anim, 2);
    // 1170 > left + 150: backing off toward the left edge at 190 px/s.
    EXPECT_EQ(f.vx, -190.0);
}

// Over a whole stay: attacks at t = 0, 80, ..., 560 (not 600) and as
// phase 2 begins; an attack that still shows is not restarted.
TEST_F(SineFlyerCase, AttacksEvery80StepsAtItsStation) {
    Actor& f = place_fighter(ActorKind::sine_flyer, 1, 1, 1150, 400, Facing::right);
    f.scratch1 = 400;
    f.scratch2 = 1150;
    f.phase = 1;
    f.phase_timer = -1;
    std::vector<int> attacks;
    for (int pass = 0; pass <= 601; ++pass) {
        f.anim = 1;
        f.frame = 1;
        step(f);
        if (f.anim == 2) attacks.push_back(pass);
    }
    EXPECT_EQ(attacks, (std::vector<int>{0, 80, 160, 240, 320, 400, 480, 560, 601}));
    EXPECT_EQ(f.phase, 2);

    Actor& g = place_fighter(ActorKind::sine_flyer, 1, 1, 1150, 400, Facing::right);
    g.scratch1 = 400;
    g.scratch2 = 1150;
    g.phase = 1;
    g.anim = 2;
    g.frame = 3;
    step_at(g, 160);
    EXPECT_EQ(g.frame, 3);
}

struct StationRow {
    const char* what;
    std::int16_t facing;
    double x;
    std::int16_t t;
    double vx;
    double bob;  // sin(2t degrees)
};

TEST_F(SineFlyerCase, BobsAndBacksOffAtItsStation) {
    const StationRow rows[] = {
        {"right, inside the edge", Facing::right, 1151, 45, -190, 1},
        {"right, at the edge", Facing::right, 1150, 45, 0, 1},
        {"left, inside the edge", Facing::left, 1808, 135, 190, -1},
        {"left, at the edge", Facing::left, 1809, 15, 0, 0.5},
    };
    for (const StationRow& row : rows) {
        SCOPED_TRACE(row.what);
        Actor& f = place_fighter(ActorKind::sine_flyer, 1, 1, row.x, 400, row.facing);
        f.scratch1 = 400;
        f.scratch2 = static_cast<float>(row.x);
        f.phase = 1;
        f.anim = 2;
        step_at(f, row.t);
        EXPECT_EQ(f.vx, row.vx);
        EXPECT_NEAR(f.y, 400 + row.bob, 1e-9);
    }
}

// Leaving: climbs 1 px/s faster each step; gone once outside the view.
TEST_F(SineFlyerCase, LeavesAndIsRemovedOutsideTheView) {
    Actor& f = place_fighter(ActorKind::sine_flyer, 1, 1, 1150, 400, Facing::right);
    f.scratch1 = 400;
    f.scratch2 = 1150;
    f.phase = 2;
    step_at(f, 50);
    EXPECT_EQ(f.vy, -50.0);
    EXPECT_EQ(f.kind, ActorKind::sine_flyer);
    f.y = 200;  // on the view's top edge: not inside
    step(f);
    EXPECT_EQ(f.kind, 0);
}

// Defeated (state 9) it falls; 1 px past 200 below the view it bursts.
TEST_F(SineFlyerCase, BurstsOnlyWellBelowTheView) {
    Actor& f = place_fighter(ActorKind::sine_flyer, 1, 1, 1300, 939, Facing::left);
    f.state = ActorState::immune;
    step(f);
    EXPECT_EQ(f.kind, ActorKind::sine_flyer);  // bottom 739 + 200
    EXPECT_EQ(f.scratch1, 0.0f);               // nothing else in state 9

    f.y = 940;
    step(f);
    EXPECT_EQ(f.kind, 0);
    const Actor& burst = characters[last_spawned];
    EXPECT_EQ(burst.kind, ActorKind::prop);
    EXPECT_EQ(burst.anim, 4);
    EXPECT_EQ(burst.variant, 1);
    EXPECT_EQ(burst.facing, Facing::left);
    EXPECT_EQ(burst.x, 1300.0);
    EXPECT_EQ(burst.y, 940.0);
}

}  // namespace
