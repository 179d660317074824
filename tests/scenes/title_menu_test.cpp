// The title block: the intro ended by the figure's hold frame or a button,
// the menu cursor with its clamped ends, and the three items.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "headless.h"
#include "physics/menu_input.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "scenes/load_scene.h"
#include "scenes/scene_director.h"
#include "shell/game_fixture.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

class TitleMenu : public StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        load_scene(-1);
        run_scene_script();  // the first call: timer 0, still in the intro
    }

    // The menu step as a button would have opened it, the cursor on `item`.
    static void open_menu_on(std::int16_t item) {
        scene_state.step = 1;
        scene_state.step_timer = 30;
        scene_state.script_var1 = item;
    }

    // One director call; the milliseconds it paused.
    static std::int64_t step_and_pause() {
        const std::size_t first = headless_sleeps().size();
        run_scene_script();
        const auto& sleeps = headless_sleeps();
        return std::accumulate(sleeps.begin() + static_cast<std::ptrdiff_t>(first), sleeps.end(), std::int64_t{0});
    }
};

bool music_playing() { return rt_sound_playing(rt_cint32(music_handle)) != 0; }

std::string flag_list() { return rt_str_rtrim(fixed_text_view(game_record.flag_list)); }

TEST_F(TitleMenu, EveryCallHoldsTheViewAndClearsTheFlags) {
    set_fixed_text(game_record.flag_list, "+a1+");
    run_scene_script();
    EXPECT_EQ(camera.pan_mode, 1);
    EXPECT_EQ(camera.pan_x, 0);
    EXPECT_EQ(camera.pan_y, 0);
    EXPECT_EQ(camera.pan_speed, 8.0f);
    EXPECT_EQ(fixed_text_view(game_record.flag_list), std::string(200, ' '));
}

// A frame of 5000 s or more ends the intro, without a pause; just below
// it does not.
TEST_F(TitleMenu, IntroEndsOnTheHoldFrame) {
    characters[4].frame_duration = 4999.999;
    EXPECT_EQ(step_and_pause(), 0);
    EXPECT_EQ(scene_state.step, 0);
    characters[4].frame_duration = 5000.0;
    EXPECT_EQ(step_and_pause(), 0);
    EXPECT_EQ(scene_state.step, 1);
    EXPECT_EQ(scene_state.step_timer, 0);
}

// The stand-in figure rises for four frames of 0.12 s, then holds.
TEST_F(TitleMenu, StandInIntroEndsByItself) {
    for (int n = 0; n < 60 && scene_state.step == 0; ++n) run_main_iteration();
    EXPECT_EQ(scene_state.step, 1);
}

// Any button skips the intro and pauses 0.4 s; a confirm chooses nothing.
TEST_F(TitleMenu, AnyButtonSkipsTheIntro) {
    for (std::int16_t button : {MenuCommand::button_a, MenuCommand::button_b, MenuCommand::button_c,
                                MenuCommand::button_d}) {
        SCOPED_TRACE(button);
        scene_state.step = 0;
        menu_input.command = button;
        EXPECT_GE(step_and_pause(), 400);
        EXPECT_EQ(scene_state.step, 1);
        EXPECT_EQ(scene_state.scene_id, -1.0f);
        EXPECT_EQ(menu_input.command, 0);
    }
}

// Hold frame and button in one call: the step advances once and the pause
// is taken once.
TEST_F(TitleMenu, HoldFrameAndButtonTogetherAdvanceOnce) {
    characters[4].frame_duration = 5000.0;
    menu_input.command = MenuCommand::button_a;
    const std::int64_t paused = step_and_pause();
    EXPECT_GE(paused, 400);
    EXPECT_LT(paused, 800);
    EXPECT_EQ(scene_state.step, 1);
    EXPECT_EQ(menu_input.command, 0);
    run_scene_script();
    EXPECT_EQ(scene_state.script_var1, 1);  // the menu opened
}

// Directions do nothing in the intro and stay pending; down then moves the
// cursor as soon as the menu opens.
TEST_F(TitleMenu, DirectionFromTheIntroActsWhenTheMenuOpens) {
    for (std::int16_t direction : {MenuCommand::left, MenuCommand::down}) {
        menu_input.command = direction;
        run_scene_script();
        EXPECT_EQ(scene_state.step, 0);
        EXPECT_EQ(menu_input.command, direction);
    }
    characters[4].frame_duration = 5000.0;
    run_scene_script();
    EXPECT_EQ(step_and_pause(), 200);  // timer 1: menu opens, cursor moves
    EXPECT_EQ(scene_state.script_var1, 2);
    EXPECT_EQ(characters[4].anim, 11);
    EXPECT_TRUE(music_playing());
    EXPECT_EQ(menu_input.command, 0);
}

// The loader opened the title music without starting it: the menu loops
// it once, at its timer 1.
TEST_F(TitleMenu, MenuOpensWithFigureMusicAndFirstItem) {
    EXPECT_FALSE(music_playing());
    scene_state.step = 1;
    scene_state.step_timer = 0;
    headless_sound_clear_calls();
    run_scene_script();
    EXPECT_EQ(characters[4].anim, 11);
    EXPECT_EQ(scene_state.script_var1, 1);
    run_scene_script();
    EXPECT_EQ(headless_sound_log(), std::vector<std::string>{"loop " + std::to_string(rt_cint32(music_handle))});
    EXPECT_TRUE(music_playing());
}

// Up goes to the item before, down to the one after; both ends hold.
TEST_F(TitleMenu, CursorStopsAtBothEnds) {
    const struct {
        std::int16_t from, command, to;
    } cases[] = {
        {1, MenuCommand::up, 1},   {1, MenuCommand::down, 2}, {2, MenuCommand::down, 3},
        {3, MenuCommand::down, 3}, {3, MenuCommand::up, 2},   {2, MenuCommand::up, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.command));
        open_menu_on(c.from);
        menu_input.command = c.command;
        EXPECT_EQ(step_and_pause(), 200);
        EXPECT_EQ(scene_state.script_var1, c.to);
        EXPECT_EQ(menu_input.command, 0);
    }
}

TEST_F(TitleMenu, LeftAndRightStayPendingInTheMenu) {
    open_menu_on(2);
    menu_input.command = MenuCommand::right;
    EXPECT_EQ(step_and_pause(), 0);
    EXPECT_EQ(scene_state.script_var1, 2);
    EXPECT_EQ(menu_input.command, MenuCommand::right);
}

TEST_F(TitleMenu, ConfirmOpensTheChosenScene) {
    const struct {
        std::int16_t item;
        float scene;
    } cases[] = {{1, 0.0f}, {2, 100.0f}, {3, 10000.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        load_scene(-1);
        open_menu_on(c.item);
        menu_input.command = MenuCommand::button_c;
        run_scene_script();
        EXPECT_EQ(scene_state.scene_id, c.scene);
        EXPECT_EQ(menu_input.command, 0);
        EXPECT_EQ(characters[1].kind, ActorKind::player);
    }
    EXPECT_TRUE(headless_error_boxes().empty());
}

// The gallery reads the marks of progress from the flag list: only the
// marks found in the owned-arms list are copied, in the order a1, a2.
TEST_F(TitleMenu, GalleryGetsTheMarksOfTheOwnedArmsList) {
    const struct {
        const char* arm_list;
        const char* flags;
    } cases[] = {
        {"+1+2+a2+", "+a2+"},
        {"+1+2+a2+a1+", "+a1++a2+"},
        {"+1+2+", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arm_list);
        load_scene(-1);
        set_fixed_text(game_record.arm_list, c.arm_list);
        open_menu_on(2);
        menu_input.command = MenuCommand::button_c;
        run_scene_script();
        ASSERT_EQ(scene_state.scene_id, 100.0f);
        EXPECT_EQ(flag_list(), c.flags);
    }
}

}  // namespace
