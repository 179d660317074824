// The waypoint attacker on a view at (0, 0): L 0, R 959, T 0, B 539. Its
// three looks hold their places by steps of 2 or 3 px and attack on their
// rhythms; t is the phase timer as the case sees it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "behaviour/behaviour_fixture.h"
#include "behaviour/frame_scripts.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t attacker_slot = 4;

class WaypointAttacker : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        place_player(300, 500).hp = 3;
        for (std::int16_t anim : {1, 2, 3, 5, 6, 9, 10, 11}) define_still(ActorKind::waypoint_attacker, anim, 4);
    }

    // The case sees t = `t` in the next pass.
    static Actor& attacker(std::int16_t variant, double x, double y, std::int16_t t, std::int16_t anim = 1) {
        Actor& a = place_character(attacker_slot, ActorKind::waypoint_attacker, x, y);
        a.variant = variant;
        a.anim = anim;
        a.state = 4;
        a.anim_attack1 = 2;
        a.anim_attack2 = 6;
        a.anim_attack3 = 10;
        a.phase_timer = static_cast<std::int16_t>(t - 1);
        return a;
    }
};

struct Move {
    double x, y, vx, vy;
};

// One pass from a start; t 100 keeps variant 1's height, t 200 variant
// 2's x and 3's nothing in particular.
TEST_F(WaypointAttacker, EachLookStepsTowardItsPlace) {
    const struct {
        const char* what;
        std::int16_t variant;
        std::int16_t t;
        Move from, to;
    } cases[] = {
        // Variant 1: stops within 50 px of R (959), then steps toward R - 150 = 809.
        {"moving, short of R - 50", 1, 100, {909, 300, 100, 0}, {909, 300, 100, 0}},
        {"moving, past R - 50", 1, 100, {910, 300, 100, 0}, {908, 300, 0, 0}},
        {"still, 10 px off the post", 1, 100, {819, 300, 0, 0}, {819, 300, 0, 0}},
        {"still, 11 px right of the post", 1, 100, {820, 300, 0, 0}, {818, 300, 0, 0}},
        {"still, 11 px left of the post", 1, 100, {798, 300, 0, 0}, {800, 300, 0, 0}},
        // Height by t, the player's feet at 500: toward 440 (t 1..99), 600 (t >= 101).
        {"rising toward the player's head", 1, 1, {809, 300, 0, 0}, {809, 302, 0, 0}},
        {"at 99", 1, 99, {809, 450, 0, 0}, {809, 448, 0, 0}},
        {"not at 100", 1, 100, {809, 450, 0, 0}, {809, 450, 0, 0}},
        {"sinking from 101", 1, 101, {809, 450, 0, 0}, {809, 452, 0, 0}},
        {"not while t is negative", 1, -5, {809, 450, 0, 0}, {809, 450, 0, 0}},
        // Variant 2: a fall ends beyond T + 400, then 3 px a step toward T + 355.
        {"falling past T + 400", 2, 200, {300, 401, 0, 300}, {300, 398, 0, 0}},
        {"falling at T + 400", 2, 200, {300, 400, 0, 300}, {300, 397, 0, 300}},
        {"rising from below the band", 2, 200, {300, 361, 0, 0}, {300, 358, 0, 0}},
        {"inside the band", 2, 200, {300, 360, 0, 0}, {300, 360, 0, 0}},
        {"above the band", 2, 200, {300, 349, 0, 0}, {300, 352, 0, 0}},
        {"following the player", 2, 199, {100, 355, 0, 0}, {102, 355, 0, 0}},
        {"not following at 200", 2, 200, {100, 355, 0, 0}, {100, 355, 0, 0}},
        // Variant 3: not higher than T + 330, toward the centre L + 480.
        {"too high", 3, 5, {480, 329, 0, 0}, {480, 332, 0, 0}},
        {"low enough", 3, 5, {480, 330, 0, 0}, {480, 330, 0, 0}},
        {"far below is not raised", 3, 5, {480, 500, 0, 0}, {480, 500, 0, 0}},
        {"4 px left of the centre", 3, 5, {476, 400, 0, 0}, {476, 400, 0, 0}},
        {"5 px left of the centre", 3, 5, {475, 400, 0, 0}, {477, 400, 0, 0}},
        {"5 px right of the centre", 3, 5, {485, 400, 0, 0}, {483, 400, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Actor& a = attacker(c.variant, c.from.x, c.from.y, c.t);
        a.vx = c.from.vx;
        a.vy = c.from.vy;
        run_behaviour_pass();
        EXPECT_EQ(a.x, c.to.x);
        EXPECT_EQ(a.y, c.to.y);
        EXPECT_EQ(a.vx, c.to.vx);
        EXPECT_EQ(a.vy, c.to.vy);
    }
}

// The passes at which each look starts its attack over 1100 steps from
// spawn: 201, then every 401 steps for looks 1 and 2 (t back to -200),
// every 201 for look 3 (t back to 0). Variant 1 also steps its height in
// the attack's step: from y 100 it sinks toward 440 (298 at t 99), not at
// t 100, and on toward 600 from t 101 (498 at t 200, 500 at t 201).
TEST_F(WaypointAttacker, AttackRhythms) {
    const struct {
        std::int16_t variant;
        std::int16_t attack_anim;
        std::vector<int> attack_passes;
    } cases[] = {
        {1, 2, {201, 602, 1003}},
        {2, 6, {201, 602, 1003}},
        {3, 10, {201, 402, 603, 804, 1005}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        Actor& a = attacker(c.variant, 480, 100, 1);
        std::vector<int> attacks;
        for (int pass = 1; pass <= 1100; ++pass) {
            const double y_before = a.y;
            run_behaviour_pass();
            if (a.anim == c.attack_anim) {
                attacks.push_back(pass);
                if (c.variant == 1 && attacks.size() == 1) {
                    EXPECT_EQ(y_before, 498);
                    EXPECT_EQ(a.y, 500);
                }
                a.anim = 1;
            }
        }
        EXPECT_EQ(attacks, c.attack_passes);
    }
}

// The defeated third look is dropped 200 px below the view, in any state;
// other looks' defeats are not, and a downed look does not move or attack.
TEST_F(WaypointAttacker, DefeatedThirdLookIsDroppedBelowTheView) {
    const struct {
        std::int16_t variant;
        std::int16_t anim;
        std::int16_t state;
        double y;
        bool removed;
    } cases[] = {
        {3, 11, 9, 740, true},  {3, 11, 9, 739, false}, {1, 11, 8, 740, true},
        {1, 3, 8, 900, false},  {3, 9, 4, 900, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " in " << c.anim << " at " << c.y);
        Actor& a = attacker(c.variant, 100, c.y, 201, c.anim);
        a.state = c.state;
        run_behaviour_pass();
        EXPECT_EQ(a.kind == 0, c.removed);
        if (c.state >= 8) {
            EXPECT_EQ(a.x, 100);
            EXPECT_EQ(a.anim, c.anim);
        }
    }
}

// Only variants 1..3 act: variant 4 stays where it is and never attacks.
TEST_F(WaypointAttacker, OtherVariantsDoNothing) {
    Actor& a = attacker(4, 100, 100, 1);
    for (int pass = 0; pass < 450; ++pass) run_behaviour_pass();
    EXPECT_EQ(a.x, 100);
    EXPECT_EQ(a.y, 100);
    EXPECT_EQ(a.anim, 1);
    EXPECT_EQ(a.phase_timer, 450);
}

// The look's rules run only in phase 0 (nothing of its own leaves it): in
// another phase the third look 5 px from the centre and 1 px too high is
// neither stepped nor attacks at t 201; the drop below the view still
// applies.
TEST_F(WaypointAttacker, LookRulesOnlyInPhase0) {
    Actor& a = attacker(3, 475, 329, 201, 9);
    a.phase = 1;
    run_behaviour_pass();
    EXPECT_EQ(a.x, 475);
    EXPECT_EQ(a.y, 329);
    EXPECT_EQ(a.anim, 9);
    EXPECT_EQ(a.phase_timer, 201);

    Actor& defeated = attacker(3, 475, 740, 5, 11);
    defeated.phase = 1;
    run_behaviour_pass();
    EXPECT_EQ(defeated.kind, 0);
}

}  // namespace
