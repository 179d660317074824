// Player control: walking, stopping, jumps (late, held), the arms' attacks
// and the player's two low attacks, first rule by rule and then from
// scripted key presses.
#include "physics/player_control.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "input_fixture.h"

using namespace input_fixture;

namespace {

// Builds control values with every listed member set to `value`. An empty list gives all zeros.
// The tables pass 2 as the value to mark the second press of a double tap.
ControlValues controls(std::initializer_list<std::int16_t ControlValues::*> pressed = {}, std::int16_t value = 1) {
    ControlValues v{};
    for (auto control : pressed) v.*control = value;
    return v;
}

// Member pointers that let the case tables name controls like keys.
constexpr auto left = &ControlValues::left;
constexpr auto right = &ControlValues::right;
constexpr auto down = &ControlValues::down;
constexpr auto button_a = &ControlValues::a;
constexpr auto button_b = &ControlValues::b;
constexpr auto button_c = &ControlValues::c;
constexpr auto button_d = &ControlValues::d;

}  // namespace

// Slot 1 is the player and slots 2 and 3 its arms. The references bind into the global array, so a
// repeated SetUp resets what they refer to without rebinding them.
class PlayerControl : public InputSteps {
protected:
    Actor& p = characters[1];
    Actor& arm2 = characters[2];
    Actor& arm3 = characters[3];
};

TEST_F(PlayerControl, Walking) {
    struct Case {
        const char* what;
        std::int16_t state;
        std::int16_t anim;
        std::int16_t ground_counter;
        ControlValues values;
        std::int16_t facing;
        double vx;
        std::int16_t anim_after;
    };
    // Walking sets vx to ±400 and faces that way, and right wins when both are held. States 2 and
    // 9 do not walk but still return a walk animation to idle. At counter -9 the speed is set but
    // the idle animation stays. Animations 12 and 4 are not replaced by walking. A release sets
    // the animation to idle and leaves vx alone. A value of 2 updates nothing.
    const Case cases[] = {
        {"left from idle", 1, 1, 1, controls({left}), 1, -400, 2},
        {"both: right wins", 1, 1, 1, controls({left, right}), 2, 400, 2},
        {"state 2: no walking", 2, 1, 1, controls({left}), 2, 0, 1},
        {"state 2 still stops", 2, 2, 1, controls(), 2, 0, 1},
        {"state 8 walks", 8, 1, 1, controls({left}), 1, -400, 2},
        {"state 9 does not", 9, 1, 1, controls({left}), 2, 0, 1},
        {"airborne at -9 keeps idle", 1, 1, -9, controls({left}), 1, -400, 1},
        {"at -8 walks", 1, 1, -8, controls({left}), 1, -400, 2},
        {"from 12 at any height", 1, 12, -50, controls({left}), 1, -400, 2},
        {"from the jump keeps it", 1, 4, -2, controls({right}), 2, 400, 4},
        {"released: walk to idle", 1, 2, 1, controls(), 2, 0, 1},
        {"double tap: no update", 1, 2, 1, controls({left}, 2), 2, 0, 2},
    };
    // SetUp runs again for each case because all cases share one test and its global state.
    for (const Case& c : cases) {
        SetUp();
        p.state = c.state;
        p.anim = c.anim;
        p.ground_counter = c.ground_counter;
        control_player(c.values);
        EXPECT_EQ(p.facing, c.facing) << c.what;
        EXPECT_EQ(p.vx, c.vx) << c.what;
        EXPECT_EQ(p.anim, c.anim_after) << c.what;
    }
}

// A launch needs the ground within 4 steps (counter 1 to -4) and a fresh press (hold 1, or 2 in
// the case listed). Animation 4 blocks a launch and animation 12 allows one. A launch sets vy to
// -600, the animation to 4 and jumping to 1, and lifts both y and prev_y by 3.
TEST_F(PlayerControl, JumpLaunchNeedsRecentGroundAndAFreshPress) {
    struct Case {
        std::int16_t ground_counter;
        std::int16_t hold_steps;
        std::int16_t anim;
        bool jumps;
    };
    const Case cases[] = {{1, 1, 1, true},  {-4, 1, 1, true},  {-5, 1, 1, false}, {1, 2, 2, true},
                          {1, 3, 1, false}, {1, 1, 4, false}, {1, 1, 12, true}};
    for (const Case& c : cases) {
        SetUp();
        p.ground_counter = c.ground_counter;
        p.anim = c.anim;
        // y and prev_y start equal so the lift from 400 to 397 can be checked in both.
        p.y = p.prev_y = 400.0;
        input_pad.button_a.hold_steps = c.hold_steps;
        control_player(controls({button_a}));
        const std::string what = "ground " + std::to_string(c.ground_counter) + ", hold " +
                                 std::to_string(c.hold_steps) + ", anim " + std::to_string(c.anim);
        if (c.jumps) {
            EXPECT_EQ(p.vy, -600.0) << what;
            EXPECT_EQ(p.anim, 4) << what;
            EXPECT_EQ(p.y, 397.0) << what;
            EXPECT_EQ(p.prev_y, 397.0) << what;
            EXPECT_EQ(p.jumping, 1) << what;
        } else {
            EXPECT_EQ(p.vy, 0.0) << what;
            EXPECT_EQ(p.anim, c.anim) << what;
            EXPECT_EQ(p.jumping, 0) << what;
        }
    }
}

TEST_F(PlayerControl, HeldJump) {
    struct Case {
        const char* what;
        std::int16_t jumping;
        std::int16_t anim_steps;
        std::int16_t hold_steps;
        double vy;
        double vy_after;
    };
    // The jump is held up while the button has been held at least as long as the animation has
    // run, the animation is at most 23 steps old, and vy is above -470. In that case vy is set to
    // -450, even when falling. -470 stays as it is, and -469 becomes -450.
    const Case cases[] = {
        {"held since the launch", 1, 10, 10, -300, -450},
        {"still fast enough", 1, 10, 10, -470, -470},
        {"just below 470 up", 1, 10, 10, -469, -450},
        {"falling", 1, 23, 30, 100, -450},
        {"past 23 steps", 1, 24, 30, -300, -300},
        {"pressed again later", 1, 10, 1, -300, -300},
        {"not a jump", 0, 10, 10, -300, -300},
    };
    for (const Case& c : cases) {
        SetUp();
        // Every case is airborne in the jump animation, so only the hold rule decides.
        p.anim = 4;
        p.ground_counter = -10;
        p.jumping = c.jumping;
        p.anim_steps = c.anim_steps;
        p.vy = c.vy;
        input_pad.button_a.hold_steps = c.hold_steps;
        control_player(controls({button_a}));
        EXPECT_EQ(p.vy, c.vy_after) << c.what;
    }
}

TEST_F(PlayerControl, ArmAttacks) {
    struct Case {
        const char* what;
        ControlValues values;
        std::int16_t hold_steps;  // of the pressed button
        std::int16_t charge_steps;
        std::int16_t player_anim;
        std::int16_t arm2_anim;  // after
        std::int16_t arm3_anim;
        std::int16_t player_anim_after;
    };
    // B fires both arms unless the player is in attack animation 5 or 6, or an arm's charge cap is
    // reached (hold 5 of cap 5; a cap of 0 means no limit). C fires arm 2 and D fires arm 3. With
    // down held and the player walking, C or D starts the player's own attack 5 or 6 instead, and
    // C wins when both are pressed. From animation 7, down+C fires arm 2 as usual.
    const Case cases[] = {
        {"B fires both arms", controls({button_b}), 1, 0, 1, 2, 2, 1},
        {"B held long without a cap", controls({button_b}), 300, 0, 1, 2, 2, 1},
        {"B at hold 4 of a cap of 5", controls({button_b}), 4, 5, 1, 2, 2, 1},
        {"B at hold 5 of a cap of 5", controls({button_b}), 5, 5, 1, 1, 1, 1},
        {"B in the player's attack 5", controls({button_b}), 1, 0, 5, 1, 1, 5},
        {"B in the player's attack 6", controls({button_b}), 1, 0, 6, 1, 1, 6},
        {"C fires arm 2", controls({button_c}), 1, 0, 1, 2, 1, 1},
        {"D fires arm 3", controls({button_d}), 1, 0, 3, 1, 2, 3},
        {"C with down from walking", controls({button_c, down}), 1, 0, 2, 1, 1, 5},
        {"D with down from walking", controls({button_d, down}), 1, 0, 2, 1, 1, 6},
        {"C with down from anim 7", controls({button_c, down}), 1, 0, 7, 2, 1, 7},
        {"C and D with down", controls({button_c, button_d, down}), 1, 0, 1, 1, 1, 5},
        {"B on the first of a double tap", controls({button_b}, 2), 1, 0, 1, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        p.anim = c.player_anim;
        // One hold count goes on all three buttons, so it applies whichever button the case
        // presses.
        input_pad.button_b.hold_steps = input_pad.button_c.hold_steps = input_pad.button_d.hold_steps = c.hold_steps;
        arm2.charge_steps = arm3.charge_steps = c.charge_steps;
        control_player(c.values);
        EXPECT_EQ(arm2.anim, c.arm2_anim) << c.what;
        EXPECT_EQ(arm3.anim, c.arm3_anim) << c.what;
        EXPECT_EQ(p.anim, c.player_anim_after) << c.what;
    }
}

TEST_F(PlayerControl, AnArmAttacksOnlyFromRest) {
    // An arm already in its attack animation is not restarted: anim_steps stays 0.
    arm2.anim = 2;  // attacking
    control_player(controls({button_c}));
    EXPECT_EQ(arm2.anim, 2);
    EXPECT_EQ(arm2.anim_steps, 0);
}

// From scan codes through read_player_input in play mode.
class PlayerFromKeys : public PlayerControl {
protected:
    void SetUp() override {
        PlayerControl::SetUp();
        scene_state.input_mode = GameMode::play;
    }
};

// A held key sets vx to 400 again each step, overriding the 123. The release only returns the
// animation to idle.
TEST_F(PlayerFromKeys, WalksAndStops) {
    press(scan_right);
    input_step();
    EXPECT_EQ(p.vx, 400.0);
    EXPECT_EQ(p.anim, 2);
    p.vx = 123.0;  // friction or a frame may change it; a held key sets it again
    input_step();
    EXPECT_EQ(p.vx, 400.0);
    release(scan_right);
    input_step();
    EXPECT_EQ(p.anim, 1);
    EXPECT_EQ(p.vx, 400.0);  // friction stops the player, not this
}

// The first press is held 2 steps, then released for 2. The new press reads as 2 for one step, so
// vx stays 0, and the next step reads 1 and walks.
TEST_F(PlayerFromKeys, ADoubleTapSkipsWalkingForOneStep) {
    press(scan_left);
    input_step();
    input_step();
    release(scan_left);
    input_step();
    input_step();
    EXPECT_EQ(p.anim, 1);
    p.vx = 0.0;
    press(scan_left);
    input_step();
    EXPECT_EQ(p.vx, 0.0);  // left is 2
    input_step();
    EXPECT_EQ(p.vx, -400.0);
}

TEST_F(PlayerFromKeys, HeldJump) {
    press(scan_x);
    input_step();
    ASSERT_EQ(p.anim, 4);
    EXPECT_EQ(p.vy, -600.0);
    // Airborne from here; gravity (here by hand) slows the rise and the
    // held button holds it at 450 while the animation is young.
    for (int i = 0; i < 30; ++i) {
        p.ground_counter = static_cast<std::int16_t>(-1 - i);
        p.vy += 40.0;
        p.anim_steps = static_cast<std::int16_t>(i + 1);
        const double before = p.vy;
        input_step();
        // The condition before + 20 > -450 means before > -470. Traced from -600: vy goes -560,
        // -520, -480, none extended. Then -440 becomes -450, and each later step brings it to -410
        // and back to -450. From step 24 onwards it keeps rising unchecked.
        const bool extends = i + 1 <= 23 && before + 20.0 > -450.0;
        EXPECT_EQ(p.vy, extends ? -450.0 : before) << "step " << i + 1;
    }
    release(scan_x);
    input_step();
    press(scan_x);
    p.vy = -100.0;
    p.anim_steps = 10;
    // The new press has hold 1 against anim_steps 10, and the counter of -30 is far past the
    // 4-step launch window.
    input_step();
    EXPECT_EQ(p.vy, -100.0);  // a new press neither extends nor launches
}

TEST_F(PlayerFromKeys, TheCKeyFiresBothArms) {
    // The C key feeds button B, so both arms fire and the player's animation is untouched.
    press(scan_c);
    input_step();
    EXPECT_EQ(arm2.anim, 2);
    EXPECT_EQ(arm3.anim, 2);
    EXPECT_EQ(p.anim, 1);
}
