// The whole game on the stand-in data, played by key presses through the
// headless driver: through both bosses to the stage clear, the gallery and
// its viewer, the title and the room; a run lost to the game over and on
// to the gallery; the stage clear's saves; Esc from every scene. Each run
// checks the scenes gone through, the music calls, the settings file and
// that no error was reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "driver/game_driver.h"
#include "headless.h"
#include "scenes/scene_mechanics.h"
#include "shell/settings.h"
#include "shell/shared_state.h"
#include "whole_game_player.h"

namespace {

constexpr int settle = 30;  // frames after a key press in a menu

std::string saved(int start_lives, const std::string& arm_list) {
    std::string list = arm_list;
    list.resize(200, ' ');
    return std::to_string(start_lives) + ",\"" + list + "\",0\r\n";
}

std::string settings_file() {
    std::ifstream in("veltor.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The run starts from this settings file, as if it had been there when the
// game started.
void start_from_settings(const std::string& line) {
    std::ofstream("veltor.dat", std::ios::binary) << line;
    load_settings();
}

// The music calls so far: every call on a handle that a music file opened,
// the handles named m1, m2... in the order they were opened. Sound
// effects are left out.
std::vector<std::string> music_calls() {
    const std::vector<HeadlessSoundCall>& record = headless_sound_calls();
    const std::vector<std::string> texts = headless_sound_log();
    std::vector<std::string> calls;
    std::map<std::int32_t, std::string> music;
    int opened = 0;
    for (std::size_t k = 0; k < record.size(); ++k) {
        const HeadlessSoundCall& c = record[k];
        if (c.op == SoundOp::open) {
            if (c.file.find("/oto") != std::string::npos) continue;
            music[c.handle] = "m" + std::to_string(++opened);
            calls.push_back("open " + c.file + " " + c.capabilities + " " + music[c.handle]);
            continue;
        }
        const auto named = music.find(c.handle);
        if (named == music.end()) continue;
        // "op handle rest": the handle replaced by its name.
        const std::size_t op_end = texts[k].find(' ');
        const std::size_t handle_end = texts[k].find(' ', op_end + 1);
        const std::string rest = handle_end == std::string::npos ? "" : texts[k].substr(handle_end);
        calls.push_back(texts[k].substr(0, op_end) + " " + named->second + rest);
        if (c.op == SoundOp::close) music.erase(named);
    }
    return calls;
}

void expect_no_error_reported() {
    for (const HeadlessErrorBox& box : headless_error_boxes()) ADD_FAILURE() << box.title << ": " << box.text;
}

// Title menu (its intro ending by itself) -> first item.
void open_arms_menu(GameDriver& game) {
    ASSERT_TRUE(game.reach_title_menu()) << "the title's intro did not end";
    game.tap(scan::s);
    ASSERT_TRUE(game.wait_until([] { return scene_state.scene_id == 0.0f; }, 5));
    game.frames(settle);
}

void start_stage_1(GameDriver& game) {
    open_arms_menu(game);
    if (testing::Test::HasFatalFailure()) return;
    game.tap(scan::s);
    ASSERT_TRUE(game.wait_until([] { return scene_state.scene_id == 1.0f; }, 5));
}

void tap_and_settle(GameDriver& game, std::uint8_t key) {
    game.tap(key);
    game.frames(settle);
}

// Through the gallery's opening into its selection.
void wait_for_gallery_selection(GameDriver& game) {
    ASSERT_TRUE(game.wait_until([] { return scene_state.scene_id == 100.0f; }, 5));
    ASSERT_TRUE(game.wait_until([] { return scene_state.step == 1; }, 110));
    game.frames(2);
}

// (1) Title, arms menu, stage 1 through both bosses with a position
// reactor's arm taken on the way, the stage clear with 8 points, the
// gallery's viewer of the opened cell, back to the title, the room and
// back to the title again. A player with 50 lives, the most a run can
// start with, so the scripted play need not be perfect.
TEST(WholeGame, ThroughBothBossesToTheGalleryAndTheRoom) {
    GameDriver game;
    ASSERT_TRUE(game.ready());
    start_from_settings("50,\"+1+2+\",0\r\n");
    start_stage_1(game);
    if (HasFatalFailure()) return;
    EXPECT_EQ(game_record.lives, 50);

    StagePlayer stage(game, ActorKind::position_reactor);
    constexpr int most_frames = 60000;  // 16 minutes of play
    for (int n = 0; n < most_frames && scene_state.scene_id == 1.0f; ++n) stage.play();
    stage.let_go();
    ASSERT_EQ(scene_state.scene_id, 5.1f) << "stage step " << +scene_state.step << ", player at x "
                                          << characters[1].x << ", lives " << game_record.lives;
    EXPECT_EQ(stage.taken_arm(), 13);  // a position reactor's: arm type 7
    // Type 4 is owned too: one more beaten enemy's arm is taken on the way.

    // The clear banner leaves by itself; then the bonus game.
    ASSERT_TRUE(game.wait_until([] { return scene_state.step == 1; }, 400));
    play_bonus_game(game);
    EXPECT_GE(scene_state.script_var5, 8) << "the time limit was " << game_record.gauge << " steps";
    ASSERT_TRUE(game.wait_until([] { return scene_state.step == 3; }, 400));
    game.frame();
    EXPECT_EQ(settings_file(), saved(50, "+1+2++7++4++a1++a2+"));
    game.frames(100);
    game.tap(scan::s);
    wait_for_gallery_selection(game);
    if (HasFatalFailure()) return;

    // Cell 1 opened by "a2": the viewer pages 9, 10, 13 and back to 10.
    EXPECT_EQ(characters[5].anim, 18);
    EXPECT_EQ(characters[9].anim, 28);
    tap_and_settle(game, scan::s);
    ASSERT_EQ(scene_state.step, 2);
    EXPECT_EQ(characters[10].anim, 9);
    tap_and_settle(game, scan::right);
    EXPECT_EQ(characters[10].anim, 10);
    tap_and_settle(game, scan::right);
    EXPECT_EQ(characters[10].anim, 13);
    tap_and_settle(game, scan::left);
    EXPECT_EQ(characters[10].anim, 10);
    EXPECT_EQ(scene_state.script_var4, 2);
    tap_and_settle(game, scan::x);
    EXPECT_EQ(scene_state.step, 1);
    EXPECT_EQ(characters[10].kind, 0);
    tap_and_settle(game, scan::x);
    ASSERT_EQ(scene_state.scene_id, -1.0f);
    EXPECT_EQ(scene_state.step, 1);

    // The room: types 1, 2, 7 and 4 owned, so the view slides to 200;
    // without type 3 or 8 the only pose is 11.
    tap_and_settle(game, scan::down);
    tap_and_settle(game, scan::down);
    game.tap(scan::s);
    ASSERT_TRUE(game.wait_until([] { return scene_state.scene_id == 10000.0f; }, 5));
    game.frames(120);
    EXPECT_EQ(scene_state.script_var1, 4);
    EXPECT_EQ(characters[1].anim, 11);
    EXPECT_EQ(camera.left, 200.0f);
    EXPECT_EQ(characters[1].x, 680.0);
    game.tap(scan::x);
    ASSERT_TRUE(game.wait_until([] { return scene_state.scene_id == -1.0f; }, 120));
    EXPECT_EQ(scene_state.step, 1);
    game.frames(settle);

    EXPECT_EQ(game.scene_trail(), (std::vector<float>{-1.0f, 0.0f, 1.0f, 5.1f, 100.0f, -1.0f, 10000.0f, -1.0f}));
    EXPECT_EQ(music_calls(), (std::vector<std::string>{
                                 // title: opened by the load, looped by its menu
                                 "open ./dezuzirar/menu.ogg VOL,PAUSE m1", "balance m1 0.1 0 0", "loop m1",
                                 // arms menu
                                 "stop m1", "close m1", "open ./dezuzirar/menu.ogg VOL m2", "balance m2 0.1 0 0", "loop m2",
                                 // stage 1
                                 "stop m2", "close m2", "open ./dezuzirar/test.ogg VOL m3", "balance m3 0.1 0 0", "loop m3",
                                 // stage clear: opened at the banner, looped for the bonus game, stopped at
                                 // the final banner
                                 "stop m3", "close m3", "open ./dezuzirar/menu.ogg VOL,PAUSE m4", "loop m4",
                                 "stop m4",
                                 // gallery
                                 "stop m4", "close m4", "open ./dezuzirar/test5.ogg VOL,PAUSE m5", "balance m5 0.1 0 0",
                                 "loop m5",
                                 // title, its menu at once
                                 "stop m5", "close m5", "open ./dezuzirar/menu.ogg VOL,PAUSE m6", "balance m6 0.1 0 0",
                                 "loop m6",
                                 // room
                                 "stop m6", "close m6", "open ./dezuzirar/ed.ogg VOL,PAUSE m7", "balance m7 0.1 0 0",
                                 "loop m7",
                                 // title
                                 "stop m7", "close m7", "open ./dezuzirar/menu.ogg VOL,PAUSE m8", "balance m8 0.1 0 0",
                                 "loop m8"}));
    expect_no_error_reported();
}

// Walking right without fighting until the last life is lost, which
// switches stage 1 to the game over in place.
void lose_every_life(GameDriver& game) {
    game.hold(scan::right);
    const bool over = game.wait_until([] { return scene_state.scene_id != 1.0f; }, 20000);
    game.release(scan::right);
    ASSERT_TRUE(over) << "lives left " << game_record.lives;
    ASSERT_EQ(scene_state.scene_id, 10.1f);
}

// Pixels of the drawn frame that are bright in the red and green channels
// (the board's words; its field, faded over the stage, is dark blue), by
// their place: y * 960 + x.
std::vector<bool> light_pixels() {
    const std::vector<std::uint32_t>& pixels = headless_frames().back().pixels;
    std::vector<bool> light(pixels.size());
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        light[k] = (pixels[k] >> 16 & 255) >= 150 && (pixels[k] >> 8 & 255) >= 150;
    }
    return light;
}

// What lit up between two frames: how many pixels and the lowest row.
struct LitUp {
    int pixels = 0;
    int lowest = -1;
};

LitUp lit_up(const std::vector<bool>& before, const std::vector<bool>& after) {
    LitUp lit;
    for (std::size_t k = 0; k < after.size() && k < before.size(); ++k) {
        if (!after[k] || before[k]) continue;
        ++lit.pixels;
        lit.lowest = static_cast<int>(k / 960);
    }
    return lit;
}

// (2) A run lost: the game over saves the start lives raised by one, shows
// its panel with its own music, and a button after that opens the gallery,
// where nothing has been opened. The panel's prompt comes up when buttons
// begin to count, above the panel overlay that shows through the board.
TEST(WholeGame, LostRunToTheGameOverAndTheGallery) {
    GameDriver game;
    ASSERT_TRUE(game.ready());
    start_stage_1(game);
    if (HasFatalFailure()) return;
    EXPECT_EQ(game_record.lives, 4);
    lose_every_life(game);
    if (HasFatalFailure()) return;
    EXPECT_EQ(game_record.lives, 0);
    EXPECT_EQ(characters[1].anim, 11);
    game.frames(2);
    EXPECT_EQ(settings_file(), saved(5, "+1+2+"));
    ASSERT_TRUE(game.wait_until([] { return scene_state.step_timer >= 100; }, 120));
    EXPECT_EQ(characters[4].kind, ActorKind::scene_panel);
    EXPECT_EQ(characters[4].anim, 84);
    EXPECT_EQ(characters[5].kind, ActorKind::panel_overlay);
    // A press before the panel takes input is dropped.
    tap_and_settle(game, scan::s);
    EXPECT_EQ(scene_state.scene_id, 10.1f);
    ASSERT_TRUE(game.wait_until([] { return scene_state.step_timer >= 290; }, 300));
    const std::vector<bool> waiting = light_pixels();
    ASSERT_TRUE(game.wait_until([] { return scene_state.step_timer > 300; }, 20));
    // The overlay is pinned 2 px above the view's bottom (540) and its
    // panel reaches 0.98 of the 194 px figure above its feet: its top row
    // is 540 - 2 - 190 = 348.
    const LitUp prompt = lit_up(waiting, light_pixels());
    EXPECT_GT(prompt.pixels, 1000);
    EXPECT_LT(prompt.lowest, 348);
    game.tap(scan::d);
    wait_for_gallery_selection(game);
    if (HasFatalFailure()) return;
    EXPECT_EQ(characters[5].anim, 16);
    EXPECT_EQ(characters[9].anim, 29);

    EXPECT_EQ(game.scene_trail(), (std::vector<float>{-1.0f, 0.0f, 1.0f, 10.1f, 100.0f}));
    EXPECT_EQ(music_calls(), (std::vector<std::string>{
                                 "open ./dezuzirar/menu.ogg VOL,PAUSE m1", "balance m1 0.1 0 0", "loop m1",
                                 "stop m1", "close m1", "open ./dezuzirar/menu.ogg VOL m2", "balance m2 0.1 0 0", "loop m2",
                                 "stop m2", "close m2", "open ./dezuzirar/test.ogg VOL m3", "balance m3 0.1 0 0", "loop m3",
                                 // the last death stops the stage's music, the panel brings its own
                                 "stop m3", "close m3", "open dezuzirar/test5.ogg VOL m4", "loop m4",
                                 // gallery
                                 "stop m4", "close m4", "open ./dezuzirar/test5.ogg VOL,PAUSE m5", "balance m5 0.1 0 0",
                                 "loop m5"}));
    expect_no_error_reported();
}

// The stage clear entered in place as the boss arena enters it (stage 1's
// last statement), right after the stage has begun.
void clear_stage_1(GameDriver& game) {
    start_stage_1(game);
    if (testing::Test::HasFatalFailure()) return;
    game.frames(10);
    enter_scene_in_place(5.1f);
    ASSERT_TRUE(game.wait_until([] { return scene_state.step == 1; }, 400)) << "the clear banner stayed";
}

// Bonus game left alone: no points, the mark "a1" only, saved at the final
// banner; in the gallery cell 1 shows but cannot be opened.
TEST(WholeGame, StageClearWithoutTheBonusMark) {
    GameDriver game;
    ASSERT_TRUE(game.ready());
    clear_stage_1(game);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.wait_until([] { return scene_state.step == 3; }, 700));
    EXPECT_EQ(scene_state.script_var5, 0);
    game.frame();
    EXPECT_EQ(settings_file(), saved(4, "+1+2++a1+"));
    game.frames(100);
    game.tap(scan::c);
    wait_for_gallery_selection(game);
    if (HasFatalFailure()) return;
    EXPECT_EQ(characters[5].anim, 17);
    tap_and_settle(game, scan::s);
    EXPECT_EQ(scene_state.step, 1);
    EXPECT_EQ(game.scene_trail(), (std::vector<float>{-1.0f, 0.0f, 1.0f, 5.1f, 100.0f}));
    expect_no_error_reported();
}

// 8 points: both marks saved.
TEST(WholeGame, StageClearWithTheBonusMark) {
    GameDriver game;
    ASSERT_TRUE(game.ready());
    clear_stage_1(game);
    if (HasFatalFailure()) return;
    play_bonus_game(game);
    EXPECT_GE(scene_state.script_var5, 8);
    ASSERT_TRUE(game.wait_until([] { return scene_state.step == 3; }, 400));
    game.frame();
    EXPECT_EQ(settings_file(), saved(4, "+1+2++a1++a2+"));
    expect_no_error_reported();
}

// Esc and the title it loads: the pause of 0.5 s, the title's music opened
// anew, its intro first.
void expect_esc_to_title(GameDriver& game, const char* from) {
    SCOPED_TRACE(from);
    const std::int64_t before = game.frame_count();
    game.tap(scan::esc);
    game.frame();
    EXPECT_EQ(scene_state.scene_id, -1.0f);
    EXPECT_EQ(scene_state.step, 0);
    EXPECT_FALSE(game.pauses().empty());
    if (!game.pauses().empty()) {
        EXPECT_GT(game.pauses().back().frame, before);
        EXPECT_GE(game.pauses().back().ms, 500);
    }
    EXPECT_TRUE(game.wait_until([] { return scene_state.step == 1; }, 200));
    game.frames(settle);
}

void open_title_item(GameDriver& game, int downs, float scene) {
    for (int k = 0; k < downs; ++k) tap_and_settle(game, scan::down);
    game.tap(scan::s);
    EXPECT_TRUE(game.wait_until([scene] { return scene_state.scene_id == scene; }, 5)) << scene;
    game.frames(settle);
}

// (3) Esc from every scene goes to the title; on the title it ends the
// game.
TEST(WholeGame, EscFromEveryScene) {
    GameDriver game;
    ASSERT_TRUE(game.ready());
    start_from_settings("4,\"+1+2++a1++a2+\",0\r\n");
    open_arms_menu(game);
    if (HasFatalFailure()) return;
    expect_esc_to_title(game, "arms menu");

    open_title_item(game, 1, 100.0f);
    wait_for_gallery_selection(game);
    expect_esc_to_title(game, "gallery");
    open_title_item(game, 1, 100.0f);
    wait_for_gallery_selection(game);
    tap_and_settle(game, scan::s);
    EXPECT_EQ(scene_state.step, 2);
    expect_esc_to_title(game, "gallery viewer");

    open_title_item(game, 2, 10000.0f);
    expect_esc_to_title(game, "room");

    open_title_item(game, 0, 0.0f);
    game.tap(scan::s);
    ASSERT_TRUE(game.wait_until([] { return scene_state.scene_id == 1.0f; }, 5));
    game.frames(settle);
    expect_esc_to_title(game, "stage 1");

    clear_stage_1(game);
    if (HasFatalFailure()) return;
    expect_esc_to_title(game, "stage clear");

    start_stage_1(game);
    if (HasFatalFailure()) return;
    lose_every_life(game);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.wait_until([] { return scene_state.step_timer >= 100; }, 120));
    expect_esc_to_title(game, "game over");
    EXPECT_EQ(settings_file(), saved(5, "+1+2++a1++a2+"));

    game.tap(scan::esc);
    game.frame();
    EXPECT_TRUE(game.quit());

    EXPECT_EQ(game.scene_trail(),
              (std::vector<float>{-1.0f, 0.0f, -1.0f, 100.0f, -1.0f, 100.0f, -1.0f, 10000.0f, -1.0f, 0.0f, 1.0f,
                                  -1.0f, 0.0f, 1.0f, 5.1f, -1.0f, 0.0f, 1.0f, 10.1f, -1.0f}));
    // Every Esc: the scene's music stopped and closed, the title's opened,
    // then looped by its menu.
    EXPECT_EQ(music_calls(), (std::vector<std::string>{
                                 "open ./dezuzirar/menu.ogg VOL,PAUSE m1", "balance m1 0.1 0 0", "loop m1",
                                 // arms menu, Esc
                                 "stop m1", "close m1", "open ./dezuzirar/menu.ogg VOL m2", "balance m2 0.1 0 0", "loop m2",
                                 "stop m2", "close m2", "open ./dezuzirar/menu.ogg VOL,PAUSE m3", "balance m3 0.1 0 0", "loop m3",
                                 // gallery, Esc
                                 "stop m3", "close m3", "open ./dezuzirar/test5.ogg VOL,PAUSE m4", "balance m4 0.1 0 0",
                                 "loop m4", "stop m4", "close m4", "open ./dezuzirar/menu.ogg VOL,PAUSE m5",
                                 "balance m5 0.1 0 0", "loop m5",
                                 // gallery viewer, Esc
                                 "stop m5", "close m5", "open ./dezuzirar/test5.ogg VOL,PAUSE m6", "balance m6 0.1 0 0",
                                 "loop m6", "stop m6", "close m6", "open ./dezuzirar/menu.ogg VOL,PAUSE m7",
                                 "balance m7 0.1 0 0", "loop m7",
                                 // room, Esc
                                 "stop m7", "close m7", "open ./dezuzirar/ed.ogg VOL,PAUSE m8", "balance m8 0.1 0 0", "loop m8",
                                 "stop m8", "close m8", "open ./dezuzirar/menu.ogg VOL,PAUSE m9", "balance m9 0.1 0 0",
                                 "loop m9",
                                 // arms menu, stage 1, Esc
                                 "stop m9", "close m9", "open ./dezuzirar/menu.ogg VOL m10", "balance m10 0.1 0 0",
                                 "loop m10", "stop m10", "close m10", "open ./dezuzirar/test.ogg VOL m11",
                                 "balance m11 0.1 0 0", "loop m11", "stop m11", "close m11",
                                 "open ./dezuzirar/menu.ogg VOL,PAUSE m12", "balance m12 0.1 0 0", "loop m12",
                                 // arms menu, stage 1, stage clear, Esc
                                 "stop m12", "close m12", "open ./dezuzirar/menu.ogg VOL m13", "balance m13 0.1 0 0",
                                 "loop m13", "stop m13", "close m13", "open ./dezuzirar/test.ogg VOL m14",
                                 "balance m14 0.1 0 0", "loop m14", "stop m14", "close m14",
                                 "open ./dezuzirar/menu.ogg VOL,PAUSE m15", "loop m15", "stop m15", "close m15",
                                 "open ./dezuzirar/menu.ogg VOL,PAUSE m16", "balance m16 0.1 0 0", "loop m16",
                                 // arms menu, stage 1, game over, Esc
                                 "stop m16", "close m16", "open ./dezuzirar/menu.ogg VOL m17", "balance m17 0.1 0 0",
                                 "loop m17", "stop m17", "close m17", "open ./dezuzirar/test.ogg VOL m18",
                                 "balance m18 0.1 0 0", "loop m18", "stop m18", "close m18",
                                 "open dezuzirar/test5.ogg VOL m19", "loop m19", "stop m19", "close m19",
                                 "open ./dezuzirar/menu.ogg VOL,PAUSE m20", "balance m20 0.1 0 0", "loop m20"}));
    expect_no_error_reported();
}

}  // namespace
