// Swoopers (kind 13) and standing attackers (kind 14).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "behaviour/actor_command.h"
#include "fighter_fixture.h"
#include "shell/shared_state.h"

namespace {

// Every case puts the player's feet here; the rows give the other actor's position as offsets from
// it.
constexpr double player_x = 1000;
constexpr double player_y = 500;

using SwooperCase = FighterTest;

// One timed-swoop check: the timer value the step sees, the facing, and the expected y change and
// vx after that single step.
struct SwoopRow {
    std::int16_t t;
    std::int16_t facing;
    double dy;  // y after - y before
    double vx;
};

// Variant 1 by t: sinks 3 px while t <= 60; forward speed -240 for
// 31..90, 240 for 91..120, 3t for 122..240.
TEST_F(SwooperCase, TimedSwoopMovesByItsTimer) {
    // The rows sit on the edges of each span: 30 and 31 for the start of the -240 speed, 60 and 61
    // for the end of sinking, and 120 and 122 for the switch to 3t. The facing flips the sign of
    // vx: at t = 130 facing left, 3 × 130 = 390 forward becomes -390.
    const SwoopRow rows[] = {
        {1, Facing::right, 3, 0},       {30, Facing::right, 3, 0},      {31, Facing::right, 3, -240},
        {45, Facing::right, 3, -240},   {60, Facing::left, 3, 240},     {61, Facing::right, 0, -240},
        {90, Facing::right, 0, -240},   {95, Facing::right, 0, 240},    {120, Facing::left, 0, -240},
        {122, Facing::right, 0, 366},   {130, Facing::left, 0, -390},   {240, Facing::right, 0, 720},
    };
    for (const SwoopRow& row : rows) {
        SCOPED_TRACE(row.t);
        place_player(player_x, player_y);
        Actor& s = place_fighter(ActorKind::swooper, 1, 1, 1200, 300, row.facing);
        // With the timer set to t, one step queues no command for these rows.
        EXPECT_EQ(step_at(s, row.t), 0.0f);
        EXPECT_EQ(s.y - 300, row.dy);
        EXPECT_EQ(s.vx, row.vx);
    }
}

// It attacks at t = 121 only when it shows animation 1 then, and is gone
// in pass 241 either way, having sunk 60 x 3 px.
TEST_F(SwooperCase, TimedSwoopAttacksOnceAndLeavesAfter241Steps) {
    // Animation 1 at t = 121 is what allows the attack, while animation 3 never attacks. Both runs
    // must still vanish at the same pass.
    for (std::int16_t anim : {1, 3}) {
        SCOPED_TRACE(anim);
        place_player(player_x, player_y);
        Actor& s = place_fighter(ActorKind::swooper, 1, 1, 1200, 300, Facing::right);
        s.anim = anim;
        std::vector<int> attacks;
        int gone = 0;
        // The run ends at the first pass in which the swooper's kind is cleared to 0. The 300 cap
        // bounds the loop if it never leaves.
        for (int pass = 1; pass <= 300 && gone == 0; ++pass) {
            const std::int16_t before = s.anim;
            step(s);
            // An attack counts only in the pass where the animation changes to 2, so a held attack
            // animation is not counted twice.
            if (s.anim == 2 && before != 2) attacks.push_back(pass);
            if (s.kind == 0) gone = pass;
        }
        EXPECT_EQ(attacks, anim == 1 ? std::vector<int>{121} : std::vector<int>{});
        EXPECT_EQ(gone, 241);
        // It sinks 3 px in each of 60 steps, so the feet end at 300 + 180 = 480.
        EXPECT_EQ(s.y, 480.0);
    }
}

// One zone-guard check: the offset from the player, the current animation and frame, the command
// the step queues, and the animation left when nothing is queued.
struct ZoneRow {
    const char* what;
    double dx;
    double dy;  // swooper feet - player feet
    std::int16_t anim;
    std::int16_t frame;
    float command;
    std::int16_t anim_after;
};

// Variant 2 (idle 4, attack 2 is 5): the zone is band <= 2 with
// 100 <= |code| <= 1000.
TEST_F(SwooperCase, ZoneGuardAttacksInItsZoneAndBreaksOffOutside) {
    // The 200 and 250 px lower rows bracket the depth limit. The two 80.5 px rows fall in the gap
    // where the position code is 0, so they count as out. There, frame 8 is broken off and frame 9
    // plays out.
    const ZoneRow rows[] = {
        {"same height, 200 px: in", 200, 0, 4, 1, ActorCommand::attack_2, 4},
        {"60 px, 150 px lower: in", 60, 150, 4, 1, ActorCommand::attack_2, 4},
        {"60 px, 200 px lower: in", 60, 200, 4, 1, ActorCommand::attack_2, 4},
        {"60 px, 250 px lower: out", 60, 250, 4, 1, 0, 4},
        {"200 px, 150 px lower: out", 200, 150, 4, 1, 0, 4},
        {"60 px, 50 px higher: out", 60, -50, 4, 1, 0, 4},
        {"in, already attacking", 200, 0, 5, 3, 0, 5},
        {"300 px: out, frame 3 broken off", 300, 0, 5, 3, 0, 4},
        {"gap (code 0): out, frame 8 broken off", 80.5, 0, 5, 8, 0, 4},
        {"gap (code 0): out, frame 9 plays out", 80.5, 0, 5, 9, 0, 5},
    };
    for (const ZoneRow& row : rows) {
        SCOPED_TRACE(row.what);
        place_player(player_x, player_y);
        Actor& s = place_fighter(ActorKind::swooper, 4, 2, player_x + row.dx, player_y + row.dy, Facing::left);
        s.anim = row.anim;
        s.frame = row.frame;
        // The queued attack is not issued here: the pass issues it after.
        EXPECT_EQ(step_at(s, 10), row.command);
        // The animation is only checked when no command is queued, because a queued attack changes
        // it later in the pass.
        if (row.command == 0.0f) {
            EXPECT_EQ(s.anim, row.anim_after);
        }
    }
}

// Variant 3: layer 1 and forward 300 px/s every step; attack 1 from
// animation 1 with the player within 200 px; by t: sinking 400 / (3t + 100)
// px up to 100, climbing at t px/s for 200..399, removed at 400.
TEST_F(SwooperCase, GlidingPassSinksGlidesClimbsAndLeaves) {
    // For t = 1 the sink is 400 / (3 + 100) = 3.883495 px. At t = 100 it is 400 / 400 = 1 px, and
    // from 101 on it is 0.
    const struct {
        std::int16_t t;
        double dy;
        double vy;
        std::int16_t kind;
    } rows[] = {
        {1, 3.883495, 0, 13},  // 400 / 103
        {100, 1, 0, 13},       // 400 / 400
        {101, 0, 0, 13},       {199, 0, 0, 13}, {200, 0, -200, 13}, {399, 0, -399, 13}, {400, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.t);
        place_player(player_x, player_y);
        Actor& s = place_fighter(ActorKind::swooper, 1, 3, 1500, 300, Facing::right);
        // Starting at layer 0 shows that the step itself moves the glider to layer 1.
        s.layer = 0;
        step_at(s, row.t);
        EXPECT_NEAR(s.y - 300, row.dy, 1e-6);
        EXPECT_EQ(s.vy, row.vy);
        EXPECT_EQ(s.kind, row.kind);
        EXPECT_EQ(s.layer, 1);
        EXPECT_EQ(s.vx, 300.0);
    }
}

TEST_F(SwooperCase, GlidingPassAttacksWhenThePlayerIsWithin200) {
    const struct {
        double dx;
        std::int16_t anim;
        float command;
    } rows[] = {{200, 1, ActorCommand::attack_1}, {-150, 1, ActorCommand::attack_1}, {201, 1, 0}, {100, 2, 0}};
    for (const auto& row : rows) {
        place_player(player_x, player_y);
        Actor& s = place_fighter(ActorKind::swooper, 1, 3, player_x + row.dx, 300, Facing::left);
        s.anim = row.anim;
        EXPECT_EQ(step_at(s, 150), row.command) << row.dx;
    }
}

// Variant 4 neither moves the swooper nor touches its layer, and it queues no command.
TEST_F(SwooperCase, OtherVariantsDoNothing) {
    place_player(player_x, player_y);
    Actor& s = place_fighter(ActorKind::swooper, 1, 4, player_x + 50, player_y, Facing::left);
    s.layer = 0;
    EXPECT_EQ(step_at(s, 20), 0.0f);
    EXPECT_EQ(s.y, player_y);
    EXPECT_EQ(s.vx, 0.0);
    EXPECT_EQ(s.layer, 0);
}

using StandingAttackerCase = FighterTest;

// One standing-attacker check: the variant, the horizontal offset, the starting phase and timer,
// the animation, and the expected command, phase and timer.
struct StandRow {
    const char* what;
    std::int16_t variant;
    double dx;
    std::int16_t phase;
    std::int16_t t;
    std::int16_t anim;  // 2 is idle
    float command;
    std::int16_t phase_after;
    std::int16_t timer_after;
};

TEST_F(StandingAttackerCase, AttacksByBandOnItsCycle) {
    // A negative timer after an attack is the rest: from -100 the next attack comes at t = 121,
    // which is 221 steps later. A busy animation moves the phase to 1, and returning to idle then
    // attacks at once.
    const StandRow rows[] = {
        {"t = 120 waits", 1, 200, 0, 120, 2, 0, 0, 120},
        {"v1, band 2: attack 1, rest from -100", 1, 200, 0, 121, 2, ActorCommand::attack_1, 0, -100},
        {"v1, band 3: attack 2, rest from -200", 1, 300, 0, 121, 2, ActorCommand::attack_2, 0, -200},
        {"v1, band 0 counts as near", 1, 80.5, 0, 121, 2, ActorCommand::attack_1, 0, -100},
        {"v2, band 1: attack 1", 2, 60, 0, 121, 2, ActorCommand::attack_1, 0, 0},
        {"v2, band 2: attack 3", 2, 200, 0, 121, 2, ActorCommand::attack_3, 0, 0},
        {"v2, band 0 counts as near", 2, 80.5, 0, 121, 2, ActorCommand::attack_1, 0, 0},
        {"ready but busy", 1, 200, 0, 121, 3, 0, 1, 0},
        {"ready, idle again", 1, 300, 1, 40, 2, ActorCommand::attack_2, 0, -200},
        {"variant 3 does nothing", 3, 200, 0, 121, 2, 0, 0, 121},
    };
    for (const StandRow& row : rows) {
        SCOPED_TRACE(row.what);
        place_player(player_x, player_y);
        Actor& a = place_fighter(ActorKind::standing_attacker, 2, row.variant, player_x + row.dx, player_y,
                                 Facing::left);
        a.anim = row.anim;
        a.phase = row.phase;
        EXPECT_EQ(step_at(a, row.t), row.command);
        EXPECT_EQ(a.phase, row.phase_after);
        EXPECT_EQ(a.phase_timer, row.timer_after);
    }
}

// Idle throughout: variant 1 attacks in pass 121 and then every 221 steps
// after attack 1 (band 2) or every 321 after attack 2 (band 3); variant 2
// every 121.
TEST_F(StandingAttackerCase, AttackRhythmFromSpawning) {
    const struct {
        std::int16_t variant;
        double dx;
        std::vector<int> attacks;
    } rows[] = {
        {1, 200, {121, 342, 563, 784}},
        {1, 300, {121, 442, 763}},
        {2, 300, {121, 242, 363, 484, 605, 726}},
    };
    for (const auto& row : rows) {
        // The trace value packs the variant and offset together, e.g. 1300 for variant 1 at 300
        // px.
        SCOPED_TRACE(row.variant * 1000 + row.dx);
        place_player(player_x, player_y);
        Actor& a =
            place_fighter(ActorKind::standing_attacker, 2, row.variant, player_x + row.dx, player_y, Facing::left);
        std::vector<int> attacks;
        for (int pass = 1; pass <= 800; ++pass) {
            if (step(a) != 0.0f) attacks.push_back(pass);
            // Forcing the idle animation each pass lets every attack end at once, so only the
            // timer sets the rhythm: 121 + 221 = 342 and 121 + 321 = 442. Variant 2 restarts at 0,
            // so it attacks every 121 steps.
            a.anim = a.anim_idle;  // each attack over at once
        }
        EXPECT_EQ(attacks, row.attacks);
    }
}

}  // namespace
