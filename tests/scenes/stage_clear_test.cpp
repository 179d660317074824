// The stage clear: the banner over the stage, the marks, the bonus game's
// presses and points, the result with and without the panel's arm, and the
// final banner with the save and the way to the gallery.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/remove_characters.h"
#include "physics/menu_input.h"
#include "platform/rt_number.h"
#include "progress_fixture.h"
#include "scenes/load_scene.h"
#include "scenes/scene_mechanics.h"
#include "shell/shared_state.h"

namespace {

Actor& panel() { return characters[4]; }
Actor& walker1() { return characters[static_cast<std::size_t>(scene_state.script_var2)]; }
Actor& walker2() { return characters[static_cast<std::size_t>(scene_state.script_var3)]; }

std::string played(std::size_t effect) { return "play " + std::to_string(effect_handle(effect)); }

class StageClear : public ProgressScene {
protected:
    // Stage 1 as its boss arena hands over: the stage's own banner long
    // gone, the view somewhere along the world, the scene switched in place.
    static void clear_stage(float id = 5.1f) {
        set_flag_list("");  // as the title leaves it
        load_scene(1);
        characters[static_cast<std::size_t>(find_character_of_kind(ActorKind::banner))].kind = 0;
        camera.left = 8500;
        camera.right = 9459;
        camera.top = 260;
        camera.bottom = 799;
        enter_scene_in_place(id);
        sound_calls_since_last_look();
    }

    // On to the bonus game's first call.
    static void start_bonus_game(float id = 5.1f) {
        clear_stage(id);
        direct_once();
        characters[static_cast<std::size_t>(find_character_of_kind(ActorKind::banner))].kind = 0;
        direct_once();
        direct_once();
        sound_calls_since_last_look();
    }

    // The walkers `dx` apart around the middle, W1 in `anim`.
    static void place_walkers(double dx, std::int16_t anim = 5) {
        walker1().x = camera.left + 400.0;
        walker2().x = camera.left + 400.0 + dx;
        walker1().anim = anim;
        walker2().anim = anim;
    }

    // The bonus game over with `points` by its time limit, into the
    // result's first call.
    static void to_result(std::int16_t points, bool holding_panel_arm) {
        start_bonus_game();
        scene_state.script_var5 = points;
        if (holding_panel_arm) characters[2].anim = 5;  // the panel's arm id
        game_record.gauge = 2;
        direct_once();
        direct_once();
    }
};

TEST_F(StageClear, BannerOverTheStage) {
    characters[1].anim = 2;
    clear_stage();
    const std::int32_t stage_music = rt_cint32(music_handle);
    EXPECT_EQ(direct_once(), 200);
    EXPECT_EQ(characters[1].anim, 1);
    const auto slot = static_cast<std::size_t>(find_character_of_kind(ActorKind::banner));
    ASSERT_GT(slot, 0u);
    EXPECT_EQ(characters[slot].anim, 8);
    EXPECT_EQ(characters[slot].x, 8980.0);
    EXPECT_EQ(characters[slot].y, 619.0);
    const std::int32_t menu_music = rt_cint32(music_handle);
    EXPECT_EQ(sound_calls_since_last_look(),
              (std::vector<std::string>{"stop " + std::to_string(stage_music), "close " + std::to_string(stage_music),
                                        "open ./dezuzirar/menu.ogg VOL,PAUSE = " + std::to_string(menu_music)}));
    EXPECT_FALSE(music_playing());
    // Slowed to one call per 0.2 s up to timer 9; the cue at 5.
    for (std::int32_t timer = 2; timer <= 10; ++timer) {
        EXPECT_EQ(direct_once(), timer < 10 ? 200 : 0) << timer;
        const std::vector<std::string> cue{played(11)};
        EXPECT_EQ(sound_calls_since_last_look(), timer == 5 ? cue : std::vector<std::string>{}) << timer;
    }
    EXPECT_EQ(scene_state.step, 0);
    EXPECT_EQ(characters[4].kind, ActorKind::stage_object);  // the stage acts on
}

// Once the banner has gone: the mark "a1" (only after stage 1, once), the
// stage's characters replaced by the panel and its overlay.
TEST_F(StageClear, BannerGoneSetsUpTheBonusGame) {
    for (float id : {5.1f, 5.2f}) {
        SCOPED_TRACE(id);
        set_arm_list("+1+2+");
        set_flag_list("");
        clear_stage(id);
        direct_until_timer(12);
        characters[static_cast<std::size_t>(find_character_of_kind(ActorKind::banner))].kind = 0;
        direct_once();
        EXPECT_EQ(scene_state.step, 1);
        EXPECT_EQ(scene_state.step_timer, 0);
        EXPECT_EQ(arm_list_text(), id == 5.1f ? "+1+2++a1+" : "+1+2+");
        EXPECT_EQ(flag_list_text(), id == 5.1f ? "+a1+" : "");
        EXPECT_EQ(panel().kind, ActorKind::scene_panel);
        EXPECT_EQ(characters[5].kind, ActorKind::panel_overlay);
        for (std::size_t slot = 6; slot <= 100; ++slot) EXPECT_EQ(characters[slot].kind, 0) << slot;
        EXPECT_EQ(characters[2].kind, ActorKind::arm);
    }
    // The panel after stage 1: pictures 1..4, special 6 and 8, arm id 5.
    set_arm_list("+1+2++a1+");
    clear_stage();
    direct_once();
    characters[static_cast<std::size_t>(find_character_of_kind(ActorKind::banner))].kind = 0;
    direct_once();
    EXPECT_EQ(arm_list_text(), "+1+2++a1+");
    EXPECT_EQ(panel().arm_id, 5);
    EXPECT_EQ(panel().anim_attack1, 2);
    EXPECT_EQ(panel().anim_attack3, 4);
}

TEST_F(StageClear, BonusGameStarts) {
    clear_stage();
    direct_once();
    characters[static_cast<std::size_t>(find_character_of_kind(ActorKind::banner))].kind = 0;
    direct_once();
    game_record.gauge = 30;
    sound_calls_since_last_look();
    direct_once();
    EXPECT_EQ(scene_state.last_layer, 1);
    EXPECT_EQ(sound_calls_since_last_look(), std::vector<std::string>{"loop " + std::to_string(rt_cint32(music_handle))});
    EXPECT_EQ(scene_state.script_var1, 4);
    EXPECT_EQ(scene_state.script_var2, 6);
    EXPECT_EQ(scene_state.script_var3, 7);
    for (const Actor* w : {&walker1(), &walker2()}) {
        EXPECT_EQ(w->kind, ActorKind::prop);
        EXPECT_EQ(w->anim, 5);
        EXPECT_EQ(w->scratch1, 700.0f);
        EXPECT_EQ(w->y, 599.0);
    }
    EXPECT_EQ(walker1().x, 8500.0);
    EXPECT_EQ(walker1().facing, Facing::right);
    EXPECT_EQ(walker2().x, 9459.0);
    EXPECT_EQ(walker2().facing, Facing::left);
    EXPECT_EQ(game_record.gauge, 60);
}

// B, C or D while the walkers meet: a point, the panel's next picture,
// both walkers from the middle at a new speed and height.
TEST_F(StageClear, PressWhileTheWalkersMeetScores) {
    start_bonus_game();
    place_walkers(-249.9);
    menu_input.command = MenuCommand::button_b;
    script_draws({0.5f, 0.25f});  // speed 250 + 1400, height 50
    direct_once();
    EXPECT_EQ(sound_calls_since_last_look(), std::vector<std::string>{played(3)});
    EXPECT_EQ(scene_state.script_var4, 1);
    EXPECT_EQ(panel().anim, 3);  // attack 2 first
    for (const Actor* w : {&walker1(), &walker2()}) {
        EXPECT_EQ(w->scratch1, 1650.0f);
        EXPECT_EQ(w->y, 260.0 + 200.0 + 50.0);
        EXPECT_EQ(w->x, 8980.0);
        EXPECT_EQ(w->anim, 6);
    }
    EXPECT_EQ(scene_state.script_var5, 1);
    EXPECT_EQ(menu_input.command, 0);

    // W1 still in 6: the press does nothing but is cleared.
    menu_input.command = MenuCommand::button_c;
    direct_once();
    EXPECT_EQ(scene_state.script_var5, 1);
    EXPECT_EQ(menu_input.command, 0);

    // The second point flips back to attack 1 and, with the panel's arm
    // held, counts twice.
    characters[3].anim = 5;
    place_walkers(10);
    menu_input.command = MenuCommand::button_d;
    script_draws({0.999f, 0.0f});
    direct_once();
    EXPECT_EQ(panel().anim, 2);
    EXPECT_EQ(walker1().scratch1, 1899.0f);
    EXPECT_EQ(scene_state.script_var5, 3);
}

TEST_F(StageClear, PressWhileFarApartOnlyEndsThePass) {
    start_bonus_game();
    place_walkers(250);
    menu_input.command = MenuCommand::button_c;
    direct_once();
    EXPECT_EQ(scene_state.script_var5, 0);
    EXPECT_EQ(walker1().anim, 6);
    EXPECT_EQ(walker2().anim, 6);
    EXPECT_EQ(menu_input.command, 0);
    EXPECT_TRUE(sound_calls_since_last_look().empty());
}

// Button A and the directions are neither used nor cleared.
TEST_F(StageClear, ButtonAAndDirectionsStayPending) {
    start_bonus_game();
    place_walkers(0);
    for (std::int16_t command : {MenuCommand::button_a, MenuCommand::left, MenuCommand::up, MenuCommand::down}) {
        menu_input.command = command;
        direct_once();
        EXPECT_EQ(menu_input.command, command);
        EXPECT_EQ(walker1().anim, 5);
        EXPECT_EQ(scene_state.script_var5, 0);
    }
}

TEST_F(StageClear, BonusGameEndsAtTheTimeLimitOrEightPoints) {
    start_bonus_game();
    game_record.gauge = 70;
    direct_until_timer(69);
    EXPECT_EQ(scene_state.step, 1);
    const std::int16_t w1 = scene_state.script_var2, w2 = scene_state.script_var3;
    direct_once();
    EXPECT_EQ(scene_state.step, 2);
    EXPECT_EQ(characters[static_cast<std::size_t>(w1)].kind, 0);
    EXPECT_EQ(characters[static_cast<std::size_t>(w2)].kind, 0);

    start_bonus_game();
    scene_state.script_var5 = 7;
    direct_once();
    EXPECT_EQ(scene_state.step, 1);
    scene_state.script_var5 = 8;
    direct_once();
    EXPECT_EQ(scene_state.step, 2);
}

TEST_F(StageClear, FewerThanEightPointsGoStraightToTheFinalBanner) {
    to_result(7, true);
    EXPECT_EQ(panel().anim, 1);
    EXPECT_EQ(scene_state.step, 3);
    EXPECT_EQ(arm_list_text(), "+1+2++a1+");
}

// 8 points with the panel's arm held: the mark "a2", the third picture,
// the pinned picture at 100, special 1 at 300, on once at special 2.
TEST_F(StageClear, EightPointsWithThePanelsArm) {
    to_result(8, true);
    EXPECT_EQ(arm_list_text(), "+1+2++a1++a2+");
    EXPECT_EQ(flag_list_text(), "+a1++a2+");
    EXPECT_EQ(panel().anim, 4);
    panel().anim_steps = 200;  // no limit on the third picture here
    direct_until_timer(99);
    EXPECT_EQ(find_character_of_kind(ActorKind::prop), 0.0f);
    direct_once();
    const auto picture = static_cast<std::size_t>(find_character_of_kind(ActorKind::prop));
    ASSERT_GT(picture, 0u);
    EXPECT_EQ(characters[picture].anim, 13);
    direct_until_timer(300);
    EXPECT_EQ(panel().anim, 6);
    EXPECT_EQ(scene_state.step, 2);
    panel().anim = 8;  // as its frames move it on
    direct_once();
    EXPECT_EQ(scene_state.step, 3);
    EXPECT_EQ(arm_list_text(), "+1+2++a1++a2+");
}

// Without that arm the result ends when the panel leaves its third
// picture or has shown it for more than 150 steps.
TEST_F(StageClear, EightPointsWithoutThePanelsArm) {
    to_result(9, false);
    EXPECT_EQ(panel().anim, 4);
    panel().anim_steps = 150;
    direct_once();
    EXPECT_EQ(scene_state.step, 2);
    panel().anim_steps = 151;
    direct_once();
    EXPECT_EQ(scene_state.step, 3);

    to_result(8, false);
    panel().anim = 5;
    direct_once();
    EXPECT_EQ(scene_state.step, 3);
    EXPECT_EQ(find_character_of_kind(ActorKind::prop), 0.0f);
}

// The save, the final banner and the result cue at timer 1; a button
// pressed before 101 waits for it.
TEST_F(StageClear, FinalBannerSavesAndOpensTheGallery) {
    to_result(0, false);
    menu_input.command = MenuCommand::button_c;
    sound_calls_since_last_look();
    direct_once();
    EXPECT_EQ(settings_file_bytes(), saved_settings(4, "+1+2++a1+", 0));
    const auto slot = static_cast<std::size_t>(find_character_of_kind(ActorKind::banner));
    ASSERT_GT(slot, 0u);
    EXPECT_EQ(characters[slot].anim, 6);
    EXPECT_EQ(menu_input.command, 0);
    EXPECT_EQ(sound_calls_since_last_look(),
              (std::vector<std::string>{"stop " + std::to_string(rt_cint32(music_handle)), played(2)}));
    direct_until_timer(50);
    menu_input.command = MenuCommand::button_b;
    direct_until_timer(100);
    EXPECT_EQ(scene_state.scene_id, 5.1f);
    direct_once();
    EXPECT_EQ(scene_state.scene_id, 100.0f);
}

}  // namespace
