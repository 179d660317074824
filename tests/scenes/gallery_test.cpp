// The gallery: cell 1 opened by the progress marks, the cursor's moves and
// looks, confirm and back, the viewer's picture list with its arrows and
// speeds, and the commands dropped at the end of every call.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "physics/menu_input.h"
#include "progress_fixture.h"
#include "scenes/load_scene.h"
#include "shell/shared_state.h"

namespace {

Actor& cell(int n) { return characters[static_cast<std::size_t>(4 + n)]; }
Actor& cursor() { return characters[9]; }
Actor& viewer() { return characters[10]; }

class GalleryScene : public ProgressScene {
protected:
    void SetUp() override {
        ProgressScene::SetUp();
        load_scene(100);
        sound_calls_since_last_look();
    }

    // Through the opening (100 calls) into the selection's first call.
    static void open_with_marks(const std::string& marks) {
        set_flag_list(marks);
        direct_until_timer(99);
        direct_once();
    }

    // The viewer of cell 1, opened and at its first call.
    static void view_first_cell() {
        open_with_marks("+a1++a2+");
        direct_once();  // cell 1 selected
        menu_input.command = MenuCommand::button_c;
        direct_once();
        direct_once();
    }
};

// Cell 1 moves on at timer 20 by one picture for "a1", two for "a2" (a
// plain search: "a2" alone counts), with the result cue.
TEST_F(GalleryScene, MarksOpenCellOne) {
    const struct {
        const char* marks;
        std::int16_t anim;
    } cases[] = {{"", 16}, {"+a1+", 17}, {"+a1++a2+", 18}, {"+a2+", 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marks);
        load_scene(100);
        set_flag_list(c.marks);
        sound_calls_since_last_look();
        direct_until_timer(19);
        EXPECT_EQ(cell(1).anim, 16);
        direct_once();
        EXPECT_EQ(cell(1).anim, c.anim);
        const std::vector<std::string> cue{"play " + std::to_string(effect_handle(2))};
        EXPECT_EQ(sound_calls_since_last_look(), c.anim == 16 ? std::vector<std::string>{} : cue);
        for (int n = 2; n <= 4; ++n) EXPECT_EQ(cell(n).anim, 13 + 3 * n);
        direct_until_timer(98);
        EXPECT_EQ(scene_state.step, 0);
        direct_once();
        EXPECT_EQ(scene_state.step, 1);
    }
}

// Commands the opening does not use are dropped at the end of the call.
TEST_F(GalleryScene, UnusedCommandsAreDropped) {
    menu_input.command = MenuCommand::button_b;
    direct_once();
    EXPECT_EQ(menu_input.command, 0);
    open_with_marks("");
    menu_input.command = MenuCommand::button_d;
    direct_once();
    EXPECT_EQ(menu_input.command, 0);
    EXPECT_EQ(scene_state.step, 1);
}

// Left and right set the column, up and down the row; no wrap.
TEST_F(GalleryScene, CursorMovesOverTheGrid) {
    open_with_marks("");
    EXPECT_EQ(scene_state.script_var3, 1);
    const struct {
        std::int16_t command;
        double x, y;
        std::int16_t selected;
    } moves[] = {
        {MenuCommand::left, 250, 280, 1},  {MenuCommand::up, 250, 280, 1},   {MenuCommand::right, 610, 280, 2},
        {MenuCommand::right, 610, 280, 2}, {MenuCommand::down, 610, 520, 4}, {MenuCommand::down, 610, 520, 4},
        {MenuCommand::left, 250, 520, 3},  {MenuCommand::up, 250, 280, 1},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.command);
        menu_input.command = m.command;
        EXPECT_EQ(direct_once(), 0);
        EXPECT_EQ(cursor().x, m.x);
        EXPECT_EQ(cursor().y, m.y);
        EXPECT_EQ(scene_state.script_var3, m.selected);
    }
}

// The cursor shows 28 on a cell that opens and 29 elsewhere, and is not
// restarted while its look stays.
TEST_F(GalleryScene, CursorLookFollowsTheCell) {
    open_with_marks("+a1++a2+");
    direct_once();
    EXPECT_EQ(cursor().anim, 28);
    cursor().frame = 2;
    direct_once();
    EXPECT_EQ(cursor().frame, 2);
    menu_input.command = MenuCommand::right;
    direct_once();  // the look follows the cell selected before the move
    EXPECT_EQ(cursor().anim, 28);
    direct_once();
    EXPECT_EQ(cursor().anim, 29);
}

// Without the mark "a2" no cell opens: confirm does nothing.
TEST_F(GalleryScene, ConfirmOnAClosedCellDoesNothing) {
    open_with_marks("+a1+");
    for (std::int16_t command : {MenuCommand::right, MenuCommand::left, MenuCommand::down}) {
        menu_input.command = command;
        direct_once();
        menu_input.command = MenuCommand::button_c;
        EXPECT_EQ(direct_once(), 0);
        EXPECT_EQ(scene_state.step, 1);
        EXPECT_EQ(cursor().anim, 29);
        EXPECT_EQ(menu_input.command, 0);
    }
}

TEST_F(GalleryScene, BackOpensTheTitleMenuInTheSameCall) {
    open_with_marks("");
    menu_input.command = MenuCommand::button_a;
    EXPECT_EQ(direct_once(), 0);
    EXPECT_EQ(scene_state.scene_id, -1.0f);
    EXPECT_EQ(scene_state.step, 1);
    EXPECT_EQ(scene_state.script_var1, 1);
    EXPECT_EQ(characters[4].anim, 11);  // the title figure behind the menu
    EXPECT_TRUE(music_playing());
    EXPECT_EQ(menu_input.command, 0);
}

// Confirm on cell 1 pauses 0.2 s and sets the speed to 1; the viewer's
// first call makes the panel in slot 10 at the view's bottom centre.
TEST_F(GalleryScene, ConfirmOpensTheViewer) {
    open_with_marks("+a1++a2+");
    direct_once();
    game_record.anim_speed_factor = 0.3;
    menu_input.command = MenuCommand::button_c;
    EXPECT_EQ(direct_once(), 200);
    EXPECT_EQ(scene_state.step, 2);
    EXPECT_EQ(game_record.anim_speed_factor, 1.0);
    direct_once();
    EXPECT_EQ(viewer().kind, ActorKind::scene_panel);
    EXPECT_EQ(viewer().anim, 9);
    EXPECT_EQ(viewer().x, camera.left + 480.0);
    EXPECT_EQ(scene_state.script_var4, 1);
}

// Right runs 9, 10, 13, 11, 14, 12, 15 and stays on 15; left back to 9
// and stays. "<" shows after the first picture, ">" before the last.
TEST_F(GalleryScene, ViewerBrowsesThePictureList) {
    view_first_cell();
    const std::int16_t order[] = {9, 10, 13, 11, 14, 12, 15, 15};
    for (std::size_t k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        clear_screen_image();
        menu_input.command = MenuCommand::right;
        direct_once();
        EXPECT_EQ(viewer().anim, order[k]);
        EXPECT_EQ(scene_state.script_var4, static_cast<std::int16_t>(k < 7 ? k + 1 : 7));
        // The arrows of this call are printed before the move, for
        // position k.
        EXPECT_EQ(screen_drawn_in(10, 300, 17, 315), k > 1);
        EXPECT_EQ(screen_drawn_in(930, 300, 937, 315), k < 7);
    }
    for (int k = 0; k < 8; ++k) {
        menu_input.command = MenuCommand::left;
        direct_once();
    }
    EXPECT_EQ(viewer().anim, 9);
    EXPECT_EQ(scene_state.script_var4, 1);
    clear_screen_image();
    direct_once();
    EXPECT_FALSE(screen_drawn_in(10, 300, 17, 315));
    EXPECT_TRUE(screen_drawn_in(930, 300, 937, 315));
}

// The position follows a panel whose frames move it on to another picture.
TEST_F(GalleryScene, ViewerFollowsThePanel) {
    view_first_cell();
    viewer().anim = 14;
    direct_once();
    EXPECT_EQ(scene_state.script_var4, 5);
}

// Cells 2 to 4 have no pictures to page through: no arrows, and left and
// right leave the panel as it is.
TEST_F(GalleryScene, ViewerOfACellWithoutAList) {
    const struct {
        std::int16_t column, row, look;
    } cells[] = {{1, 0, 27}, {0, 2, 56}, {1, 2, 73}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.look);
        load_scene(100);
        open_with_marks("");
        scene_state.script_var1 = c.column;
        scene_state.script_var2 = c.row;
        direct_once();
        scene_state.step = 2;  // as an opened cell would
        scene_state.step_timer = 0;
        direct_once();
        EXPECT_EQ(viewer().anim, c.look);
        for (std::int16_t command : {MenuCommand::right, MenuCommand::left, MenuCommand::left}) {
            clear_screen_image();
            menu_input.command = command;
            direct_once();
            EXPECT_EQ(viewer().anim, c.look);
            EXPECT_FALSE(screen_drawn_in(10, 300, 17, 315));
            EXPECT_FALSE(screen_drawn_in(930, 300, 937, 315));
        }
    }
}

// Lively pictures take a new random speed every 100 steps; the others run
// at speed 1 in every call.
TEST_F(GalleryScene, ViewerSpeedByPicture) {
    view_first_cell();
    game_record.anim_speed_factor = 0.5;
    scene_state.step_timer = 99;
    direct_once();  // picture 9 at timer 100
    EXPECT_EQ(game_record.anim_speed_factor, 1.0);

    menu_input.command = MenuCommand::right;  // picture 10 is lively
    direct_once();
    EXPECT_EQ(game_record.anim_speed_factor, 1.0);
    scene_state.step_timer = 199;
    script_draws({0.5f});
    direct_once();
    EXPECT_FLOAT_EQ(static_cast<float>(game_record.anim_speed_factor), 1.0f);  // 0.5 x 0.7 + 0.65
    game_record.anim_speed_factor = 0.9;
    direct_once();  // timer 201: kept
    EXPECT_EQ(game_record.anim_speed_factor, 0.9);
    scene_state.step_timer = 299;
    script_draws({0.0f});
    direct_once();
    EXPECT_FLOAT_EQ(static_cast<float>(game_record.anim_speed_factor), 0.65f);
}

// Back closes the viewer on the same cell without resetting the timer; a
// new confirm makes a new panel.
TEST_F(GalleryScene, ViewerBackReturnsToTheSelection) {
    view_first_cell();
    const std::int32_t timer = scene_state.step_timer;
    menu_input.command = MenuCommand::button_a;
    EXPECT_EQ(direct_once(), 300);
    EXPECT_EQ(scene_state.step, 1);
    EXPECT_EQ(scene_state.step_timer, timer + 1);
    EXPECT_EQ(viewer().kind, 0);
    EXPECT_EQ(menu_input.command, 0);
    direct_once();
    EXPECT_EQ(scene_state.script_var3, 1);
    EXPECT_EQ(cursor().anim, 28);
    menu_input.command = MenuCommand::button_c;
    direct_once();
    direct_once();
    EXPECT_EQ(viewer().kind, ActorKind::scene_panel);
    EXPECT_EQ(viewer().anim, 9);
}

}  // namespace
