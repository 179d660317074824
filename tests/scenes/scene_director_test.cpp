// The director's frame: the step timer, which block each scene id runs,
// blocks that change the scene handing on to later blocks in the same
// call, and the shared step mechanics.
#include "scenes/scene_director.h"

#include <gtest/gtest.h>

#include "actors/actor.h"
#include "headless.h"
#include "physics/menu_input.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "scenes/load_scene.h"
#include "scenes/scene_mechanics.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

using SceneDirector = StartedGame;

bool music_playing() { return rt_sound_playing(rt_cint32(music_handle)) != 0; }

// The arms-menu block marks its run by giving the player full lives.
bool arms_menu_block_ran() {
    game_record.start_lives = 7;
    game_record.lives = 1;
    run_scene_script();
    return game_record.lives == 7;
}

TEST_F(SceneDirector, IdsWithoutABlockOnlyCountTheTimer) {
    load_scene(1);
    for (float id : {2.0f, 3.0f, 4.0f, 1000.0f, -0.5f, 1.5f}) {
        SCOPED_TRACE(id);
        scene_state.scene_id = id;
        scene_state.step = 0;
        scene_state.step_timer = 41;
        menu_input.command = MenuCommand::button_c;
        const std::int16_t characters_before = last_spawned;
        EXPECT_FALSE(arms_menu_block_ran());
        EXPECT_EQ(scene_state.step_timer, 42);
        EXPECT_EQ(scene_state.scene_id, id);
        EXPECT_EQ(menu_input.command, MenuCommand::button_c);
        EXPECT_EQ(last_spawned, characters_before);
    }
}

// Whole groups: every id from 0 up to below 1 is the arms menu.
TEST_F(SceneDirector, ArmsMenuRunsForItsWholeGroup) {
    load_scene(0);
    for (float id : {0.0f, 0.5f, 0.99f}) {
        scene_state.scene_id = id;
        EXPECT_TRUE(arms_menu_block_ran()) << id;
    }
    for (float id : {-0.01f, 1.0f}) {
        scene_state.scene_id = id;
        EXPECT_FALSE(arms_menu_block_ran()) << id;
    }
}

TEST_F(SceneDirector, NextStepWrapsAtEightBits) {
    scene_state.step = 254;
    scene_state.step_timer = 77;
    next_scene_step();
    EXPECT_EQ(scene_state.step, 255);
    EXPECT_EQ(scene_state.step_timer, 0);
    next_scene_step();
    EXPECT_EQ(scene_state.step, 0);
}

// Confirm on the title's first item loads the arms menu, whose block runs
// in the same call at step timer -1: lives filled, nothing counted yet.
TEST_F(SceneDirector, TitleHandsOverToTheArmsMenuInTheSameCall) {
    load_scene(-1);
    scene_state.step = 1;
    scene_state.step_timer = 10;
    scene_state.script_var1 = 1;
    game_record.start_lives = 6;
    game_record.lives = 2;
    menu_input.command = MenuCommand::button_c;
    run_scene_script();
    EXPECT_EQ(scene_state.scene_id, 0.0f);
    EXPECT_EQ(scene_state.step_timer, -1);
    EXPECT_EQ(scene_state.script_var1, 0);
    EXPECT_EQ(game_record.lives, 6);
    EXPECT_EQ(menu_input.command, 0);
    EXPECT_EQ(camera.pan_mode, 1);  // the arms menu's own order
}

// Confirm in the arms menu loads stage 1, whose block runs at timer -1:
// its camera order, and no spawn.
TEST_F(SceneDirector, ArmsMenuHandsOverToStageOneInTheSameCall) {
    load_scene(0);
    menu_input.command = MenuCommand::button_c;
    run_scene_script();
    EXPECT_EQ(scene_state.scene_id, 1.0f);
    EXPECT_EQ(scene_state.step_timer, -1);
    EXPECT_EQ(menu_input.command, 0);
    EXPECT_EQ(camera.pan_mode, 1);  // from the player, stored as mode 1
    EXPECT_EQ(camera.pan_y, 259);
    EXPECT_EQ(characters[9].kind, 0);  // only the loader's eight characters
    EXPECT_TRUE(headless_error_boxes().empty());
}

// From the gallery or the room: the title loaded at step 1, timer 1; the
// next call of the director counts on, so this puts the timer back by one
// to stand for the title block running in the returning call.
TEST_F(SceneDirector, ReturnToTheTitleOpensItsMenuAtOnce) {
    load_scene(100);
    return_to_title_menu();
    EXPECT_EQ(scene_state.scene_id, -1.0f);
    EXPECT_EQ(scene_state.step, 1);
    EXPECT_EQ(scene_state.step_timer, 1);
    EXPECT_FALSE(music_playing());
    scene_state.step_timer = 0;
    run_scene_script();
    EXPECT_TRUE(music_playing());
    EXPECT_EQ(scene_state.script_var1, 1);
    EXPECT_EQ(characters[4].anim, 11);
}

TEST_F(SceneDirector, InPlaceSwitchKeepsTheStage) {
    load_scene(1);
    scene_state.step = 3;
    scene_state.step_timer = 900;
    enter_scene_in_place(5.1f);
    EXPECT_EQ(scene_state.scene_id, 5.1f);
    EXPECT_EQ(scene_state.step, 0);
    EXPECT_EQ(scene_state.step_timer, 0);
    EXPECT_EQ(scene_state.input_mode, GameMode::menu);
    EXPECT_EQ(scene_state.world_width, 12000);
    EXPECT_EQ(characters[4].kind, ActorKind::stage_object);
    EXPECT_EQ(blocks[3].type, BlockType::trigger);
}

}  // namespace
