// The game-over panels: the save at timer 2, the panel of the stage's look
// with its overlay and music at 100, the stage's pictures and characters
// gone, and buttons counting only after 300.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "physics/menu_input.h"
#include "platform/rt_number.h"
#include "progress_fixture.h"
#include "scenes/load_scene.h"
#include "scenes/scene_mechanics.h"
#include "shell/shared_state.h"

namespace {

class GameOverPanels : public ProgressScene {
protected:
    // Stage 1 as the player's last death leaves it: start lives raised,
    // the scene switched in place to `id`.
    static void game_over(float id) {
        load_scene(1);
        game_record.start_lives = 5;
        enter_scene_in_place(id);
        sound_calls_since_last_look();
    }
};

TEST_F(GameOverPanels, SavesTheRaisedStartLivesAtTimerTwo) {
    game_over(10.1f);
    const std::string before = settings_file_bytes();
    direct_once();
    EXPECT_EQ(settings_file_bytes(), before);
    direct_once();
    EXPECT_EQ(settings_file_bytes(), saved_settings(5, "+1+2+", 0));
}

// At 100 the stage goes and the panel comes, with the new music looping.
TEST_F(GameOverPanels, PanelReplacesTheStageAtOneHundred) {
    game_over(10.1f);
    const std::int32_t stage_music = rt_cint32(music_handle);
    direct_until_timer(99);
    EXPECT_EQ(scene_state.last_layer, 6);
    EXPECT_EQ(characters[4].kind, ActorKind::stage_object);
    sound_calls_since_last_look();
    direct_once();
    EXPECT_EQ(scene_state.last_layer, 1);
    EXPECT_EQ(layers[2].image, 0);
    EXPECT_EQ(characters[4].kind, ActorKind::scene_panel);
    EXPECT_EQ(characters[4].anim, 84);
    EXPECT_EQ(characters[4].x, camera.left + 480.0);
    EXPECT_EQ(characters[5].kind, ActorKind::panel_overlay);
    for (std::size_t slot = 6; slot <= 100; ++slot) EXPECT_EQ(characters[slot].kind, 0) << slot;
    EXPECT_EQ(characters[1].kind, ActorKind::player);
    const std::int32_t panel_music = rt_cint32(music_handle);
    EXPECT_EQ(sound_calls_since_last_look(),
              (std::vector<std::string>{"close " + std::to_string(stage_music),
                                        "open dezuzirar/test5.ogg VOL = " + std::to_string(panel_music),
                                        "loop " + std::to_string(panel_music)}));
    EXPECT_GT(panel_music, 0);
    EXPECT_EQ(scene_state.step, 0);
}

// Each stage's game over has its panel; 10.0 runs the block without one.
TEST_F(GameOverPanels, PanelLookByScene) {
    const struct {
        float id;
        std::int16_t panel;
    } cases[] = {{10.1f, 84}, {10.2f, 86}, {10.3f, 88}, {10.4f, 89}, {10.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        game_over(c.id);
        direct_until_timer(100);
        EXPECT_EQ(characters[4].kind, c.panel != 0 ? ActorKind::scene_panel : ActorKind::panel_overlay);
        if (c.panel != 0) {
            EXPECT_EQ(characters[4].anim, c.panel);
        }
    }
}

// A press before 300 is dropped at 300; from 301 any button opens the
// gallery, directions do not.
TEST_F(GameOverPanels, ButtonsCountFromThreeHundredAndOne) {
    game_over(10.1f);
    direct_until_timer(200);
    menu_input.command = MenuCommand::button_b;
    direct_until_timer(300);
    EXPECT_EQ(menu_input.command, 0);
    menu_input.command = MenuCommand::up;
    direct_once();
    EXPECT_EQ(scene_state.scene_id, 10.1f);
    menu_input.command = MenuCommand::button_a;
    direct_once();
    EXPECT_EQ(scene_state.scene_id, 100.0f);
    EXPECT_EQ(scene_state.step_timer, -1);  // the gallery starts in the next call
}

}  // namespace
