// Waking walkers (kind 17) and combo attackers (kind 18).
#include <gtest/gtest.h>

#include <cstdint>

#include "behaviour/actor_command.h"
#include "fighter_fixture.h"
#include "shell/shared_state.h"

namespace {

using WakingWalkerCase = FighterTest;

// Every walker row measures its x from here, and ground_y puts player and fighter at one height;
// the combo attacker is always placed at this x.
constexpr double player_x = 5000;
constexpr double ground_y = 700;

// One case of the walker table: the start state, the command the step must return, and the phase,
// timer, animation and facing it must leave. The defaults are an awake variant 100 px east of the
// player, facing left, in animation 3 with timer 10, which expects no command and no change.
struct WalkerRow {
    const char* what;
    std::int16_t variant;
    double x = player_x + 100;
    std::int16_t facing = Facing::left;
    std::int16_t phase = 1;
    std::int16_t t = 10;
    std::int16_t state = ActorState::ready;
    std::int16_t anim = 3;
    // Compared with the ActorCommand values; 0 means the step issued no command, which also
    // decides below whether facing is checked.
    float command = 0;
    std::int16_t phase_after = 1;
    std::int16_t timer_after = 10;
    std::int16_t anim_after = -1;  // -1: not checked
    std::int16_t facing_after = Facing::left;
};

// The player stands at x 5000 unless the walker is placed far east, where
// it stands 1000 px left of the walker.
TEST_F(WakingWalkerCase, WakesWalksAndAttacksByDistance) {
    // The distance tests are inclusive: variant 1 wakes at exactly 200 px but not at 200.5, and
    // variant 2 wakes at 400 but not at 400.5. Rows whose decision fires expect the timer back at
    // 0, and rows without one expect it to still read t.
    const WalkerRow rows[] = {
        {.what = "v1 beyond 7680 facing right: turned, even asleep", .variant = 1, .x = 7700,
         .facing = Facing::right, .phase = 0, .anim = 1, .phase_after = 0},
        {.what = "v1 at 7680 keeps facing right", .variant = 1, .x = 7680, .facing = Facing::right, .phase = 0,
         .anim = 1, .phase_after = 0, .facing_after = Facing::right},
        {.what = "v1 wakes at 200 px", .variant = 1, .x = player_x + 200, .phase = 0, .anim = 1, .timer_after = 0,
         .anim_after = 2},
        {.what = "v1 sleeps on at 200.5 px", .variant = 1, .x = player_x + 200.5, .phase = 0, .anim = 1,
         .phase_after = 0, .anim_after = 1},
        {.what = "v1 walking, 100 px: walks at the player", .variant = 1, .command = ActorCommand::walk_toward_player},
        {.what = "v1 walking, band 1: no walk", .variant = 1, .x = player_x + 60},
        {.what = "v1 walking, band 0: no walk", .variant = 1, .x = player_x + 80.5},
        {.what = "v1 not in animation 3: no walk", .variant = 1, .anim = 4},
        {.what = "v1 t = 201, 100 px", .variant = 1, .t = 201, .command = ActorCommand::face_attack_1, .timer_after = 0},
        {.what = "v1 t = 201, 150 px", .variant = 1, .x = player_x + 150, .t = 201,
         .command = ActorCommand::face_attack_2, .timer_after = 0},
        {.what = "v1 t = 201, 300 px", .variant = 1, .x = player_x + 300, .t = 201,
         .command = ActorCommand::face_attack_2, .timer_after = 0},
        {.what = "v1 t = 201, 650 px, not walking", .variant = 1, .x = player_x + 650, .t = 201, .anim = 5,
         .timer_after = 0},
        {.what = "v1 t = 201, 700 px: the walk stays", .variant = 1, .x = player_x + 700, .t = 201,
         .command = ActorCommand::walk_toward_player, .timer_after = 0},
        {.what = "v1 in state 9: nothing", .variant = 1, .t = 201, .state = 9, .timer_after = 201},
        {.what = "v1 in state 8 still acts", .variant = 1, .t = 201, .state = 8,
         .command = ActorCommand::face_attack_1, .timer_after = 0},
        {.what = "v2 wakes at 400 px", .variant = 2, .x = player_x + 400, .phase = 0, .anim = 8, .timer_after = 0,
         .anim_after = 9},
        {.what = "v2 sleeps on at 400.5 px", .variant = 2, .x = player_x + 400.5, .phase = 0, .anim = 8,
         .phase_after = 0, .anim_after = 8},
        {.what = "v2 idle, t = 151: strikes", .variant = 2, .t = 151, .anim = 10, .timer_after = 0, .anim_after = 11},
        {.what = "v2 idle, t = 150", .variant = 2, .t = 150, .anim = 10, .timer_after = 150, .anim_after = 10},
        {.what = "v2 busy, t = 500", .variant = 2, .t = 500, .anim = 9, .timer_after = 500, .anim_after = 9},
    };
    for (const WalkerRow& row : rows) {
        SCOPED_TRACE(row.what);
        // For the 7680 and 7700 rows the player goes 1000 px west of the walker (7700 gives 6700),
        // so the walker's distance stays well past the waking range.
        place_player(row.x > 7000 ? row.x - 1000 : player_x, ground_y);
        // Variant 2 wears the look of animation 8 (idle 10).
        Actor& w = place_fighter(ActorKind::waking_walker, row.variant == 2 ? 8 : 1, row.variant, row.x, ground_y,
                                 row.facing);
        // These are set after place_fighter, so the row's start values are the ones the step sees.
        w.phase = row.phase;
        w.state = row.state;
        w.anim = row.anim;
        // The step runs with the row's t as the timer value, and the command it returns is checked
        // against the row.
        EXPECT_EQ(step_at(w, row.t), row.command);
        EXPECT_EQ(w.phase, row.phase_after);
        EXPECT_EQ(w.phase_timer, row.timer_after);
        // A negative anim_after skips this check; only rows that care about the animation give
        // one.
        if (row.anim_after >= 0) {
            EXPECT_EQ(w.anim, row.anim_after);
        }
        // Only the rows without a command: a turn-and-attack faces the
        // player anyway.
        if (row.command == 0.0f) {
            // facing_after defaults to left, so a row that starts facing right, such as the one at
            // 7700, expects to be turned.
            EXPECT_EQ(w.facing, row.facing_after);
        }
    }
}

// Awake and walking on, it decides on an attack every 201 steps.
TEST_F(WakingWalkerCase, DecidesEvery201Steps) {
    place_player(player_x, ground_y);
    Actor& w = place_fighter(ActorKind::waking_walker, 1, 1, player_x + 100, ground_y, Facing::left);
    w.phase = 1;
    w.anim = 3;
    int attacks = 0;
    int first = 0;
    // Here step() is used rather than step_at, so the timer runs on from pass to pass instead of
    // being set for each pass.
    for (int pass = 1; pass <= 603; ++pass) {
        if (step(w) == ActorCommand::face_attack_1) {
            ++attacks;
            if (first == 0) first = pass;
        }
        // Every pass is put back in animation 3, the animation the walking rows need, whatever the
        // previous step left behind.
        w.anim = 3;
    }
    // The first decision comes at pass 201, matching the t = 201 rows. Each decision resets the
    // timer to 0, so the next one comes 201 passes later.
    EXPECT_EQ(first, 201);
    EXPECT_EQ(attacks, 3);  // passes 201, 402, 603
}

using ComboAttackerCase = FighterTest;

// Rows are filled by position in this field order. A negative dx puts the player on the attacker's
// left, as in the "player on its left" row.
struct ComboRow {
    const char* what;
    std::int16_t variant;
    double dx;  // player x - attacker x
    std::int16_t facing;
    std::int16_t t;
    std::int16_t state;
    float command;
    std::int16_t timer_after;
};

// The rows pin down each variant's triggers. Variant 1 fires at t 301 with the player within reach
// (400 px fires, 401 px does not) and is blocked by state 8 but not state 7. Variant 2 fires at t
// 201 only with the player in front, beyond 40 px when facing right and beyond 30 px when facing
// left. Variant 3 never fires.
TEST_F(ComboAttackerCase, AttacksOnItsTimerWhileThePlayerIsNear) {
    // Short local names keep the table rows on one line.
    constexpr std::int16_t left = Facing::left, right = Facing::right;
    const ComboRow rows[] = {
        {"v1 t = 300", 1, -100, left, 300, 1, 0, 300},
        {"v1 t = 301, player on its left", 1, -100, left, 301, 1, ActorCommand::attack_1, 0},
        {"v1 t = 301, player at its x", 1, 0, left, 301, 1, ActorCommand::attack_2, 0},
        {"v1 t = 301, player on its right", 1, 100, left, 301, 1, ActorCommand::attack_2, 0},
        {"v1 player 401 px away", 1, 401, left, 1000, 1, 0, 1000},
        {"v1 player 400 px away", 1, -400, left, 1000, 1, ActorCommand::attack_1, 0},
        {"v1 in state 8", 1, -100, left, 1000, 8, 0, 1000},
        {"v1 in state 7", 1, -100, left, 1000, 7, ActorCommand::attack_1, 0},
        {"v2 t = 201, 40 px in front (right)", 2, 40, right, 201, 1, 0, 201},
        {"v2 t = 201, 41 px in front (right)", 2, 41, right, 201, 1, ActorCommand::attack_3, 0},
        {"v2 t = 201, 30 px in front (left)", 2, -30, left, 201, 1, 0, 201},
        {"v2 t = 201, 31 px in front (left)", 2, -31, left, 201, 1, ActorCommand::attack_3, 0},
        {"v2 t = 200, in front", 2, 100, right, 200, 1, 0, 200},
        {"v2 t = 500, behind it", 2, -100, right, 500, 1, 0, 500},
        {"v3 does nothing", 3, -100, left, 1000, 1, 0, 1000},
    };
    for (const ComboRow& row : rows) {
        SCOPED_TRACE(row.what);
        // The attacker always stands at player_x, so moving the player by dx makes dx the signed
        // gap.
        place_player(player_x + row.dx, ground_y);
        Actor& c = place_fighter(ActorKind::combo_attacker, 1, row.variant, player_x, ground_y, row.facing);
        c.state = row.state;
        EXPECT_EQ(step_at(c, row.t), row.command);
        // The timer drops to 0 only in rows that issue an attack; otherwise it still holds t.
        EXPECT_EQ(c.phase_timer, row.timer_after);
    }
}

}  // namespace
