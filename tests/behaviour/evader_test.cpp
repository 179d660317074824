// Evaders (kind 21).
#include <gtest/gtest.h>

#include <cstdint>

#include "behaviour/actor_command.h"
#include "fighter_fixture.h"
#include "headless.h"
#include "shell/shared_state.h"

namespace {

using EvaderCase = FighterTest;

constexpr double ground_y = 600;

Actor& place_evader(double x, std::int16_t variant = 1) {
    place_player(1000, ground_y);
    return place_fighter(ActorKind::evader, 1, variant, x, ground_y, Facing::left);
}

// Every variant: held in the strip x = 200..1900, and out of the
// background layer once it falls.
TEST_F(EvaderCase, KeepsToItsStripAndLayer) {
    Actor& far = place_evader(2500, 2);
    step(far);
    EXPECT_EQ(far.x, 1900.0);
    EXPECT_EQ(far.layer, -1);  // not falling

    Actor& near = place_evader(150, 2);
    near.vy = 10;
    step(near);
    EXPECT_EQ(near.x, 200.0);
    EXPECT_EQ(near.layer, 1);
}

// Phase 0 ends at the first idle step with t >= 100, with the opening
// attack.
TEST_F(EvaderCase, OpensWhenIdleAfter100Steps) {
    Actor& e = place_evader(500);
    EXPECT_EQ(step_at(e, 99), 0.0f);
    EXPECT_EQ(e.phase, 0);

    e.anim = 3;
    EXPECT_EQ(step_at(e, 150), 0.0f);
    EXPECT_EQ(e.phase, 0);

    e.anim = 1;
    EXPECT_EQ(step(e), ActorCommand::face_attack_1);
    EXPECT_EQ(e.phase, 1);
    EXPECT_EQ(e.phase_timer, 0);
}

struct TargetRow {
    const char* what;
    double x;
    float draw;
    float target;
};

// At t = 1 of phase 1: r = INT(draw * 600); r + 100 right of x = 1000,
// else r + 1000.
TEST_F(EvaderCase, PicksItsTargetOnTheOtherHalf) {
    const TargetRow rows[] = {
        {"at 1000 exactly: right half", 1000, 0.25f, 1150},     // r = 150
        {"at 1000.5: left half", 1000.5, 0.25f, 250},           // r = 150
        {"lowest draw", 1500, 0.0f, 100},                       // r = 0
        {"highest draw", 500, 0.99999994f, 1599},               // 599.99996: r = 599
    };
    for (const TargetRow& row : rows) {
        SCOPED_TRACE(row.what);
        Actor& e = place_evader(row.x);
        e.phase = 1;
        const std::int64_t draws = headless_rnd_draws();
        headless_script_rnd({row.draw});
        step_at(e, 1);
        EXPECT_EQ(e.scratch2, row.target);
        EXPECT_EQ(headless_rnd_draws(), draws + 1);
    }
}

struct WalkRow {
    const char* what;
    double x;
    float target;
    std::int16_t anim;
    float command;
    std::int16_t facing_after;
    std::int16_t anim_after;
};

// t = 100..199: face the target, walk while 50 px or more from it (the
// pass then starts the walk, 2), stop within 50 px.
TEST_F(EvaderCase, WalksToItsTarget) {
    const WalkRow rows[] = {
        {"idle, far right of it", 1000, 1300, 1, ActorCommand::walk, Facing::right, 2},
        {"idle, 50 px left of it", 1350, 1300, 1, ActorCommand::walk, Facing::left, 2},
        {"idle, 49 px off", 1251, 1300, 1, 0, Facing::right, 1},
        {"walking, 49 px off: stops", 1251, 1300, 2, 0, Facing::right, 1},
        {"walking, 60 px off: walks on", 1240, 1300, 2, 0, Facing::right, 2},
        // At the strip's end a target below 150 is never reached...
        {"target 120 from x = 200", 200, 120, 2, 0, Facing::left, 2},
        // ... one of 150..199 is.
        {"target 160 from x = 200", 200, 160, 2, 0, Facing::left, 1},
    };
    for (const WalkRow& row : rows) {
        SCOPED_TRACE(row.what);
        Actor& e = place_evader(row.x);
        e.phase = 1;
        e.scratch2 = row.target;
        e.anim = row.anim;
        EXPECT_EQ(step_at(e, 150), row.command);
        EXPECT_EQ(e.facing, row.facing_after);
        EXPECT_EQ(e.anim, row.anim_after);
    }
}

struct DodgeRow {
    const char* what;
    std::int16_t anim;
    std::int16_t block;
    std::int16_t slot;
    double side;  // +1: the shot on its right (ahead), -1: on its left
    float command;
};

// Facing right toward its target at t = 150, a shot 100 px off coming at
// it: idle: special 2 ahead, special 3 behind; walking: special 3 ahead,
// nothing behind. Only while standing; only slots 1..15.
TEST_F(EvaderCase, DodgesShotsByItsSideAndWalk) {
    const DodgeRow rows[] = {
        {"idle, shot ahead", 1, 3, 2, 1, ActorCommand::special_2},
        {"idle, shot behind", 1, 3, 2, -1, ActorCommand::special_3},
        {"walking, shot ahead", 2, 3, 2, 1, ActorCommand::special_3},
        {"walking, shot behind", 2, 3, 2, -1, 0},
        {"in the air", 1, 0, 2, 1, ActorCommand::walk},
        {"slot 16", 1, 3, 16, 1, ActorCommand::walk},
    };
    for (const DodgeRow& row : rows) {
        SCOPED_TRACE(row.what);
        Actor& e = place_evader(800);
        e.phase = 1;
        e.scratch2 = 1500;
        e.anim = row.anim;
        e.standing_block = row.block;
        for (Actor& p : projectiles) p.kind = 0;
        place_projectile(row.slot, e.x + 100 * row.side, ground_y, -10 * row.side);
        EXPECT_EQ(step_at(e, 150), row.command);
    }
}

// From t = 200: attack 2 whenever idle or walking, else turn to the player.
TEST_F(EvaderCase, AttacksWhenIdleOrWalkingFrom200) {
    const struct {
        std::int16_t anim;
        float command;
    } rows[] = {{1, ActorCommand::attack_2}, {2, ActorCommand::attack_2}, {5, ActorCommand::face_player}};
    for (const auto& row : rows) {
        Actor& e = place_evader(800);
        e.phase = 1;
        e.anim = row.anim;
        EXPECT_EQ(step_at(e, 250), row.command) << row.anim;
    }
}

}  // namespace
