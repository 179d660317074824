// The room: the owned count and first pose, the view's slide, the poses'
// timetable, the random speed, the pose group choice with 16 types or more,
// and the way back to the title.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "actors/actor.h"
#include "physics/menu_input.h"
#include "progress_fixture.h"
#include "scenes/load_scene.h"
#include "shell/shared_state.h"

namespace {

// Types 1..16 except those named: "+1+2+...+16+" holds each "+n+".
std::string owned_up_to_16(std::initializer_list<int> missing, int extra = 0) {
    std::string list = "+";
    for (int t = 1; t <= 16 + extra; ++t) {
        bool skip = false;
        for (int m : missing) skip = skip || m == t;
        if (!skip) list += std::to_string(t) + "+";
    }
    return list;
}

class RoomScene : public ProgressScene {
protected:
    // Loads the room with `owned` and runs its first two calls: the speed
    // drawn at timer 0, the count and the first pose at timer 1.
    void enter(std::string_view owned, float speed_draw, float pose_draw) {
        set_arm_list(owned);
        load_scene(10000);
        script_draws({speed_draw, pose_draw});
        direct_once();
        direct_once();
    }
};

Actor& player() { return characters[1]; }

TEST_F(RoomScene, OnlyTheFirstTwoTypes) {
    enter("+1+2+", 0.25f, 0.9f);
    EXPECT_EQ(game_record.anim_speed_factor, 0.75);  // 0.25 + 0.5
    EXPECT_EQ(scene_state.script_var1, 2);
    EXPECT_EQ(player().anim, 11);
    EXPECT_EQ(scene_state.script_var3, 0);
    // The view slides to 2 x 50 px at 3 px per step.
    EXPECT_EQ(camera.pan_mode, 1);
    EXPECT_EQ(camera.pan_x, 100);
    EXPECT_EQ(camera.pan_y, 0);
    EXPECT_EQ(camera.pan_speed, 3.0f);
    // Left, right and confirm do nothing and stay pending.
    for (std::int16_t command : {MenuCommand::left, MenuCommand::right, MenuCommand::button_c}) {
        menu_input.command = command;
        EXPECT_EQ(direct_once(), 0);
        EXPECT_EQ(scene_state.step, 0);
        EXPECT_EQ(scene_state.script_var3, 0);
        EXPECT_EQ(menu_input.command, command);
    }
}

// Owning 3 but not 8: the first pose is 12; every 300 steps before 2400 a
// pose of 12..14 is picked again, at 3000 the group's final pose.
TEST_F(RoomScene, FirstGroupOnItsTimetable) {
    enter("+1+2++3+", 0.0f, 0.3f);
    EXPECT_EQ(scene_state.script_var1, 3);
    EXPECT_EQ(player().anim, 12);
    EXPECT_EQ(scene_state.script_var3, 1);
    EXPECT_EQ(camera.pan_x, 150);

    scene_state.step_timer = 299;
    script_draws({0.5f, 0.5f});  // speed 1.0; pose INT(3 x 0.5) + 1 = 2nd of 12, 13, 14
    direct_once();
    EXPECT_EQ(game_record.anim_speed_factor, 1.0);
    EXPECT_EQ(player().anim, 13);

    scene_state.step_timer = 2399;  // 2400: a new speed, no new pose
    script_draws({0.999f});
    direct_once();
    EXPECT_EQ(player().anim, 13);

    scene_state.step_timer = 2999;
    script_draws({0.1f});
    direct_once();
    EXPECT_EQ(player().anim, 15);
    EXPECT_FLOAT_EQ(static_cast<float>(game_record.anim_speed_factor), 0.6f);
}

TEST_F(RoomScene, SecondGroupFinalPoseAndTheLatePose) {
    enter("+1+2++8+", 0.0f, 0.6f);  // "11,16,": INT(2 x 0.6) + 1 = 2nd
    EXPECT_EQ(player().anim, 16);
    EXPECT_EQ(scene_state.script_var3, 2);
    player().anim = 17;
    scene_state.step_timer = 2999;
    script_draws({0.0f});
    direct_once();
    EXPECT_EQ(player().anim, 19);

    // A pose 41 that the frames reached becomes 42 at 3400, not later.
    player().anim = 41;
    scene_state.step_timer = 3400;
    direct_once();
    EXPECT_EQ(player().anim, 41);
    scene_state.step_timer = 3399;
    script_draws({0.0f});
    direct_once();
    EXPECT_EQ(player().anim, 42);
}

// With 16 types or more left and right step through the seven items to
// the next unlocked group: from 1 right visits 2, right again runs 3..7
// and wraps to 1.
TEST_F(RoomScene, ChoiceBetweenBothGroups) {
    enter(owned_up_to_16({}), 0.0f, 0.75f);  // "12,16,": INT(2 x 0.75) + 1 = 2nd
    EXPECT_EQ(scene_state.script_var1, 16);
    EXPECT_EQ(player().anim, 16);
    const struct {
        std::int16_t from, command, to;
    } cases[] = {{1, MenuCommand::right, 2}, {2, MenuCommand::right, 1}, {1, MenuCommand::left, 2},
                 {2, MenuCommand::left, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.command));
        scene_state.script_var3 = c.from;
        menu_input.command = c.command;
        EXPECT_EQ(direct_once(), 250);
        EXPECT_EQ(scene_state.script_var3, c.to);
        EXPECT_EQ(menu_input.command, 0);
    }
}

TEST_F(RoomScene, ChoiceWithOnlyTheSecondGroupAlwaysLandsOnIt) {
    enter(owned_up_to_16({3}, 1), 0.0f, 0.0f);  // 16 types, 8 among them
    EXPECT_EQ(player().anim, 11);
    for (std::int16_t command : {MenuCommand::right, MenuCommand::right, MenuCommand::left}) {
        menu_input.command = command;
        EXPECT_EQ(direct_once(), 250);
        EXPECT_EQ(scene_state.script_var3, 2);
    }
}

// No group unlocked: the search gives up after one lap; the choice stays,
// and the pause and the clear still happen.
TEST_F(RoomScene, ChoiceWithNeitherGroupLeavesTheItem) {
    enter(owned_up_to_16({3, 8}, 2), 0.0f, 0.0f);
    EXPECT_EQ(scene_state.script_var1, 16);
    for (std::int16_t command : {MenuCommand::right, MenuCommand::left}) {
        menu_input.command = command;
        EXPECT_EQ(direct_once(), 250);
        EXPECT_EQ(scene_state.script_var3, 0);
        EXPECT_EQ(menu_input.command, 0);
    }
}

// Confirm goes to step 2, which slides the view home at 8 px per step and
// then resumes the showing at timer 2 with a pose of the chosen group.
TEST_F(RoomScene, ConfirmAppliesTheChosenGroup) {
    enter(owned_up_to_16({}), 0.0f, 0.1f);
    EXPECT_EQ(player().anim, 12);
    menu_input.command = MenuCommand::button_c;
    direct_once();
    EXPECT_EQ(scene_state.step, 2);
    EXPECT_EQ(scene_state.step_timer, 0);
    EXPECT_EQ(menu_input.command, 0);

    camera.left = 11;
    menu_input.command = MenuCommand::up;
    direct_once();
    EXPECT_EQ(scene_state.step, 2);
    EXPECT_EQ(menu_input.command, 0);
    EXPECT_EQ(camera.pan_x, 0);
    EXPECT_EQ(camera.pan_speed, 8.0f);

    camera.left = 10;
    script_draws({0.9f});  // the 3rd of 12, 13, 14
    direct_once();
    EXPECT_EQ(scene_state.step, 0);
    EXPECT_EQ(scene_state.step_timer, 2);
    EXPECT_EQ(player().anim, 14);
    direct_once();  // timer 3: neither counted nor picked again
    EXPECT_EQ(scene_state.script_var1, 16);
    EXPECT_EQ(player().anim, 14);
    EXPECT_EQ(camera.pan_x, 800);
}

// Back leaves the command pending; the view slides home at 2 px per step
// and the title's menu opens in the call that finds it at 10 or less.
TEST_F(RoomScene, BackSlidesHomeToTheTitleMenu) {
    enter("+1+2+", 0.0f, 0.0f);
    menu_input.command = MenuCommand::button_a;
    direct_once();
    EXPECT_EQ(scene_state.step, 1);
    EXPECT_EQ(menu_input.command, MenuCommand::button_a);

    camera.left = 10.5f;
    EXPECT_EQ(direct_once(), 0);
    EXPECT_EQ(scene_state.scene_id, 10000.0f);
    EXPECT_EQ(camera.pan_x, 0);
    EXPECT_EQ(camera.pan_speed, 2.0f);

    camera.left = 10;
    sound_calls_since_last_look();
    EXPECT_EQ(direct_once(), 200);
    EXPECT_EQ(scene_state.scene_id, -1.0f);
    EXPECT_EQ(scene_state.step, 1);
    EXPECT_EQ(scene_state.script_var1, 1);  // the title menu ran in the same call
    EXPECT_EQ(menu_input.command, 0);
    EXPECT_TRUE(music_playing());
}

TEST_F(RoomScene, PlayerHeldAtTheViewMiddleAndSpeedNeverZero) {
    enter("+1+2+", 0.0f, 0.0f);
    camera.left = 1234.5f;
    game_record.anim_speed_factor = 0.0;
    direct_once();
    EXPECT_EQ(player().x, 1714.5);
    EXPECT_EQ(game_record.anim_speed_factor, 1.0);
}

}  // namespace
