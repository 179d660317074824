// The waypoint flyer on a view at (0, 0): L 0, R 959, T 0, B 539, so the
// corners are TL (100, 150), BL (100, 489), BR (859, 489), TR (859, 150).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "behaviour/behaviour_fixture.h"
#include "behaviour/frame_scripts.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t flyer_slot = 4;

class WaypointFlyer : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        place_player(480, 300).hp = 3;
        for (std::int16_t anim = 1; anim <= 6; ++anim) define_still(ActorKind::waypoint_flyer, anim, 4);
    }

    static Actor& flyer(std::int16_t variant, double x, double y, std::int16_t anim = 1) {
        Actor& a = place_character(flyer_slot, ActorKind::waypoint_flyer, x, y, Facing::left);
        a.variant = variant;
        a.anim = anim;
        a.state = 4;
        return a;
    }

    // The pass at which the running leg of `a` ends.
    static void end_leg(Actor& a) {
        a.phase_timer = static_cast<std::int16_t>(a.variant > 8 ? 59 : 119);
        run_behaviour_pass();
    }
};

struct Target {
    float x, y;
    bool operator==(const Target&) const = default;
};

Target target_of(const Actor& a) { return {a.scratch1, a.scratch2}; }

constexpr Target TL{100, 150};
constexpr Target BL{100, 489};
constexpr Target BR{859, 489};
constexpr Target TR{859, 150};

void PrintTo(const Target& t, std::ostream* os) { *os << "(" << t.x << ", " << t.y << ")"; }

// From (500, 300) toward TL (100, 150): 9 px a step sideways, 5 px up.
// x stops at 500 - 9 * 44 = 104 (within 6 of 100); y at 300 - 5 * 29 =
// 155. Sideways pose 3 while x moves; then it hovers in 1, facing right
// (104 is not beyond L + 480).
TEST_F(WaypointFlyer, FliesToItsFirstCornerAndHovers) {
    Actor& a = flyer(1, 500, 300);
    const struct {
        int pass;
        double x, y;
        std::int16_t anim;
        std::int16_t facing;
    } expected[] = {
        {1, 491, 295, 3, Facing::left},   {29, 239, 155, 3, Facing::left},
        {30, 230, 155, 3, Facing::left},  {44, 104, 155, 3, Facing::left},
        {45, 104, 155, 1, Facing::right}, {100, 104, 155, 1, Facing::right},
    };
    int pass = 0;
    for (const auto& e : expected) {
        while (pass < e.pass) {
            run_behaviour_pass();
            ++pass;
        }
        SCOPED_TRACE(pass);
        EXPECT_EQ(target_of(a), TL);
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_EQ(a.anim, e.anim);
        EXPECT_EQ(a.facing, e.facing);
    }
}

// A flyer 7 px short of its target moves the full 9 px and stops 2 px
// past it. Variant 14 has no waypoints: it keeps the target it holds.
// Hovering, it faces the view's centre: left only beyond L + 480.
TEST_F(WaypointFlyer, StepsPastTheTargetAndHoversFacingTheCentre) {
    set_view(100, 0);
    const struct {
        double x, target_x;
        double x_after;
        std::int16_t anim;
        std::int16_t facing;
    } cases[] = {
        {593, 600, 602, 3, Facing::left},
        {602, 600, 602, 1, Facing::left},
        {580, 580, 580, 1, Facing::right},
        {581, 581, 581, 1, Facing::left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Actor& a = flyer(14, c.x, 300, 2);
        a.facing = Facing::left;
        a.scratch1 = static_cast<float>(c.target_x);
        a.scratch2 = 300;
        run_behaviour_pass();
        EXPECT_EQ(a.x, c.x_after);
        EXPECT_EQ(a.y, 300);
        EXPECT_EQ(a.anim, c.anim);
        EXPECT_EQ(a.facing, c.facing);
    }
}

// The pose follows the travel within the set playing; sideways pose 3 is
// kept while climbing or descending, pose 6 is not. At a leg boundary the
// set swaps first (2 -> 5), and the travel of that step then picks the pose.
TEST_F(WaypointFlyer, PoseFollowsTravelWithinTheSetPlaying) {
    const struct {
        std::int16_t anim;
        bool leg_ends;
        double x, y;  // the target is held at (300, 300)
        std::int16_t anim_after;
    } cases[] = {
        {3, false, 300, 400, 3},  // climbing
        {6, false, 300, 400, 4},  {2, false, 300, 400, 1}, {5, false, 300, 400, 4},
        {3, false, 300, 200, 3},  // descending
        {6, false, 300, 200, 5},  {1, false, 300, 200, 2}, {4, false, 300, 200, 5},
        {1, false, 100, 400, 3},  // sideways, also while climbing
        {4, false, 100, 200, 6},
        {2, true, 300, 200, 5},  // the set swaps, then it descends
        {2, true, 100, 300, 6},  // the set swaps, then it moves sideways
        {5, true, 300, 300, 1},  // hovering always shows 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anim << (c.leg_ends ? " at a leg end" : "") << " to " << c.x << ", "
                                        << c.y);
        Actor& a = flyer(14, c.x, c.y, c.anim);
        a.scratch1 = 300;
        a.scratch2 = 300;
        if (c.leg_ends) a.phase_timer = 59;  // legs of 60 steps above variant 8
        run_behaviour_pass();
        EXPECT_EQ(a.anim, c.anim_after);
        if (c.leg_ends) {
            EXPECT_EQ(a.phase, 1);
            EXPECT_EQ(a.phase_timer, 0);
        }
    }
}

// The route table: the first pass from spawn, then the route of waypoints
// 1..8 for ever, with each variant's diagonal cut in the fifth leg.
TEST_F(WaypointFlyer, CornerRoutesOfEachVariant) {
    const struct {
        std::int16_t variant;
        std::vector<Target> legs;
    } routes[] = {
        {1, {TL, BL, BR, TR, BL, BL, BR, TR, TL, BL, BR, TR, BL, BL, BR, TR, TL}},
        {2, {BL, BR, TR, TL, BR, BR, TR, TL, BL, BR, TR, TL, BR, BR, TR, TL}},
        {3, {BR, TR, TL, BL, TR, TR, TL, BL, BR, TR, TL, BL, TR, TR, TL}},
        {4, {TR, TL, BL, BR, TL, TL, BL, BR, TR, TL, BL, BR, TL, TL}},
        {6, {BL, BR, TR, TL, BL, BR, TR, TL, BL, BR, TR}},
        {8, {TR, TL, BL, BR, TR, TL, BL, BR, TR}},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.variant);
        Actor& a = flyer(r.variant, 480, 300);
        run_behaviour_pass();
        for (std::size_t leg = 0; leg < r.legs.size(); ++leg) {
            if (leg > 0) end_leg(a);
            EXPECT_EQ(target_of(a), r.legs[leg]) << "leg " << leg + 1;
        }
    }
}

// Variant 9: waypoints 9..12 of lap k, then waypoint 13 counts the lap and
// starts the next one 25 px further inside (k = 1).
TEST_F(WaypointFlyer, SpiralLapsCloseIn) {
    Actor& a = flyer(9, 480, 300);
    run_behaviour_pass();
    const Target first_lap[] = {{50, 100}, {75, 489}, {884, 489}, {884, 125}};
    for (std::size_t leg = 0; leg < 4; ++leg) {
        if (leg > 0) end_leg(a);
        EXPECT_EQ(target_of(a), first_lap[leg]) << "leg " << leg + 1;
    }
    end_leg(a);  // waypoint 13: the lap is counted, the target stays
    EXPECT_EQ(a.scratch3, 1.0f);
    EXPECT_EQ(a.phase, 0);
    EXPECT_EQ(target_of(a), first_lap[3]);
    run_behaviour_pass();
    const Target second_lap[] = {{75, 125}, {100, 464}, {859, 464}, {859, 150}};
    for (std::size_t leg = 0; leg < 4; ++leg) {
        if (leg > 0) end_leg(a);
        EXPECT_EQ(target_of(a), second_lap[leg]) << "leg " << leg + 1;
    }
}

// After the tenth lap the flyer heads for (R - 480, T - 200) and is gone
// once its feet are more than 100 px above the view (here T = 50).
TEST_F(WaypointFlyer, LeavesAboveTheViewAfterTenLaps) {
    set_view(0, 50);
    const struct {
        double y;
        bool removed;
    } cases[] = {{-51, true}, {-50, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        Actor& a = flyer(9, 480, c.y);
        a.phase = 4;
        a.scratch3 = 9;
        run_behaviour_pass();
        EXPECT_EQ(a.scratch3, 10.0f);
        EXPECT_EQ(a.kind == 0, c.removed);
        EXPECT_EQ(target_of(a), (Target{479, -150}));
    }
}

// Variant 13 has no corners: it counts its ten laps in ten steps, then
// flies out; when its leg ends first it stays at the exit target.
TEST_F(WaypointFlyer, VariantThirteenCountsLapsOnly) {
    Actor& a = flyer(13, 480, 300);
    for (int pass = 1; pass <= 9; ++pass) run_behaviour_pass();
    EXPECT_EQ(a.scratch3, 9.0f);
    EXPECT_EQ(target_of(a), (Target{0, 0}));
    run_behaviour_pass();
    EXPECT_EQ(a.scratch3, 10.0f);
    EXPECT_EQ(target_of(a), (Target{479, -200}));
    while (a.phase_timer < 59) run_behaviour_pass();
    run_behaviour_pass();  // the leg ends: waypoint 14 sets nothing
    EXPECT_EQ(a.phase, 1);
    set_view(300, 0);
    run_behaviour_pass();
    EXPECT_EQ(target_of(a), (Target{479, -200}));
    EXPECT_EQ(a.kind, ActorKind::waypoint_flyer);
}

// Knocked down, the flyer is neither moved nor aimed, and a leg end that
// passes meanwhile is missed: the timer must equal the leg length.
TEST_F(WaypointFlyer, KnockedDownFlyerMissesItsLegEnd) {
    Actor& a = flyer(1, 500, 300);
    a.state = 8;
    a.phase_timer = 119;
    run_behaviour_pass();
    EXPECT_EQ(a.x, 500);
    EXPECT_EQ(a.y, 300);
    EXPECT_EQ(target_of(a), (Target{0, 0}));
    EXPECT_EQ(a.phase, 0);
    EXPECT_EQ(a.phase_timer, 120);
    a.state = 7;
    run_behaviour_pass();
    EXPECT_EQ(a.phase, 0);
    EXPECT_EQ(a.phase_timer, 121);
    EXPECT_EQ(target_of(a), TL);
}

}  // namespace
