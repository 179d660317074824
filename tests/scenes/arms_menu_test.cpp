// The arms-menu block: the owned count, the hand chosen by left and right,
// up and down stepping through the owned types with wrap-around, and the
// bounded search when nothing is owned.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>

#include "actors/actor.h"
#include "actors/arms.h"
#include "headless.h"
#include "physics/menu_input.h"
#include "platform/rt_number.h"
#include "scenes/load_scene.h"
#include "scenes/scene_director.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

class ArmsMenu : public StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        load_scene(0);
        run_scene_script();  // timer 0
    }

    // One director call with `command`; the milliseconds it paused.
    static std::int64_t command_and_pause(std::int16_t command) {
        menu_input.command = command;
        const std::size_t first = headless_sleeps().size();
        run_scene_script();
        const auto& sleeps = headless_sleeps();
        return std::accumulate(sleeps.begin() + static_cast<std::ptrdiff_t>(first), sleeps.end(), std::int64_t{0});
    }
};

TEST_F(ArmsMenu, OwnedTypesAreCountedAtTimerOne) {
    set_fixed_text(game_record.arm_list, "+1+2+12+25+a1+");
    EXPECT_EQ(scene_state.script_var1, 0);  // timer 0 counted nothing
    run_scene_script();
    EXPECT_EQ(scene_state.script_var1, 4);  // 1, 2, 12, 25; "a1" is no type
    set_fixed_text(game_record.arm_list, "+1+");
    run_scene_script();
    EXPECT_EQ(scene_state.script_var1, 4);  // once per visit
}

TEST_F(ArmsMenu, EveryCallFillsTheLivesAndHoldsTheView) {
    game_record.start_lives = 5;
    game_record.lives = 0;
    run_scene_script();
    EXPECT_EQ(game_record.lives, 5);
    EXPECT_EQ(camera.pan_mode, 1);
    EXPECT_EQ(camera.pan_x, 0);
    EXPECT_EQ(camera.pan_y, 0);
    EXPECT_EQ(camera.pan_speed, 8.0f);
}

// Arm ids worked out from the types: 2t - 1 for 1..10, 2t + 1 for 11..17,
// 2t + 3 for 18..21, 2t + 4 for 22..25.
TEST_F(ArmsMenu, UpAndDownStepThroughTheOwnedTypes) {
    const struct {
        const char* owned;
        std::int16_t side;      // arms_menu_side
        float start_id;         // on the chosen hand
        std::int16_t command;
        std::int16_t type, id;  // equipped after
    } cases[] = {
        {"+1+2+", 0, 1, MenuCommand::up, 2, 3},            // 2 * 2 - 1
        {"+1+2+", 0, 3, MenuCommand::up, 1, 1},            // wraps 25 -> 1
        {"+1+2+25+", -1, 1, MenuCommand::down, 25, 54},    // 1 -> 25: 2 * 25 + 4
        {"+1+24+25+", 0, 52, MenuCommand::up, 25, 54},     // 24 -> 25, the wrap only past 25
        {"+1+2+10+11+", 1, 19, MenuCommand::up, 11, 23},   // 2 * 11 + 1
        {"+3+17+18+", 1, 35, MenuCommand::up, 18, 39},     // 2 * 18 + 3
        {"+3+21+22+", 0, 45, MenuCommand::up, 22, 48},     // 2 * 22 + 4
        {"+3+21+22+", 0, 48, MenuCommand::down, 21, 45},   // 2 * 21 + 3
        {"+4+12+", 1, 7, MenuCommand::down, 12, 25},       // 4 -> 12 by the wrap: 2 * 12 + 1
        {"+7+", 0, 13, MenuCommand::up, 7, 13},            // alone: back to itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.owned) + " side " + std::to_string(c.side) + " id " + std::to_string(c.start_id));
        const bool right_hand = c.side >= 1;
        equip_arm(right_hand ? 3.0f : 2.0f, c.start_id);
        set_fixed_text(game_record.arm_list, c.owned);
        game_record.arms_menu_side = c.side;
        const std::int16_t other_id = right_hand ? game_record.arm2_id : game_record.arm3_id;

        EXPECT_EQ(command_and_pause(c.command), 150);
        EXPECT_EQ(right_hand ? game_record.arm3_type : game_record.arm2_type, c.type);
        EXPECT_EQ(right_hand ? game_record.arm3_id : game_record.arm2_id, c.id);
        EXPECT_EQ(right_hand ? game_record.arm2_id : game_record.arm3_id, other_id);
        EXPECT_EQ(characters[4].anim, c.command == MenuCommand::up ? 8 : 9);
        EXPECT_EQ(menu_input.command, 0);
    }
}

// Right moves the cursor to the right hand, left back; the next up then
// changes the left hand (arm actor 2).
TEST_F(ArmsMenu, LeftAndRightChooseTheHand) {
    EXPECT_EQ(command_and_pause(MenuCommand::right), 0);
    EXPECT_EQ(game_record.arms_menu_side, 1);
    EXPECT_EQ(characters[4].x, 355.0);
    EXPECT_EQ(menu_input.command, 0);
    command_and_pause(MenuCommand::left);
    EXPECT_EQ(game_record.arms_menu_side, -1);
    EXPECT_EQ(characters[4].x, 125.0);

    // The loader equipped ids 1 and 3 (types 1 and 2), owned "+1+2+".
    command_and_pause(MenuCommand::up);
    EXPECT_EQ(game_record.arm2_id, 3);
    EXPECT_EQ(game_record.arm3_id, 3);
    EXPECT_EQ(game_record.last_equipped_arm, 2);
}

// A list naming no arm type 1..25: the search gives up after 25 types, the
// arm stays, the pause and the clear still happen.
TEST_F(ArmsMenu, NothingOwnedKeepsTheArm) {
    for (const char* list : {"", "+0+26+99+a1+", "+01+ 2+3 +"}) {
        SCOPED_TRACE(list);
        set_fixed_text(game_record.arm_list, list);
        EXPECT_EQ(command_and_pause(MenuCommand::down), 150);
        EXPECT_EQ(game_record.arm2_id, 1);
        EXPECT_EQ(game_record.arm2_type, 1);
        EXPECT_EQ(characters[4].anim, 9);
        EXPECT_EQ(menu_input.command, 0);
        EXPECT_EQ(rt_str_rtrim(fixed_text_view(game_record.arm_list)), list);
    }
}

// Buttons other than confirm do nothing and stay pending.
TEST_F(ArmsMenu, OtherButtonsStayPending) {
    EXPECT_EQ(command_and_pause(MenuCommand::button_a), 0);
    EXPECT_EQ(scene_state.scene_id, 0.0f);
    EXPECT_EQ(menu_input.command, MenuCommand::button_a);
}

TEST_F(ArmsMenu, ConfirmStartsStageOneWithTheChosenArmsAndFullLives) {
    game_record.start_lives = 3;
    set_fixed_text(game_record.arm_list, "+1+2+11+");
    game_record.arms_menu_side = 1;
    command_and_pause(MenuCommand::up);  // right hand: type 2 -> 11 (id 23)
    game_record.lives = 1;
    command_and_pause(MenuCommand::button_c);
    EXPECT_EQ(scene_state.scene_id, 1.0f);
    EXPECT_EQ(game_record.lives, 3);
    EXPECT_EQ(menu_input.command, 0);
    EXPECT_EQ(characters[2].anim, 1);
    EXPECT_EQ(characters[3].anim, 23);
    EXPECT_EQ(game_record.arm3_type, 11);
    EXPECT_TRUE(headless_error_boxes().empty());
}

}  // namespace
