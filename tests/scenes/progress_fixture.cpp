/*
 * Helpers behind the ProgressScene fixture. Each test starts with no saved settings file and an
 * empty sound log. It ends by checking that the scripted random draws were used up exactly. Tests
 * drive the scene director one call at a time with direct_once or direct_until_timer, then read
 * back the sound calls, the settings file and the screen pixels through the headless layer.
 */
#include "progress_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

#include "headless.h"
#include "platform/rt_draw.h"
#include "platform/rt_image.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "scenes/scene_director.h"
#include "shell/shared_state.h"

// Tests of one process share the data folder: each starts from the
// default settings, not from what the last one saved.
void ProgressScene::SetUp() {
    // With the error_code overload, a missing file, as on a process's first test, is not an error.
    std::error_code ignored;
    // Removed before StartedGame::SetUp, so the started game reads its defaults.
    std::filesystem::remove(stand_in_data_folder() / "veltor.dat", ignored);
    StartedGame::SetUp();
    // Cleared after the start, so the first look sees no calls made while the game was starting.
    headless_sound_clear_calls();
}

void ProgressScene::TearDown() {
    EXPECT_EQ(headless_rnd_left(), 0u) << "random values were queued and never drawn";
    EXPECT_EQ(headless_rnd_unexpected(), 0) << "random draws found the queue empty";
    StartedGame::TearDown();
}

void ProgressScene::script_draws(const std::vector<float>& values) { headless_script_rnd(values); }

std::int64_t direct_once() {
    // Sleeps already logged are skipped. If three entries exist and the call adds 400 ms and 16
    // ms, the result is 416.
    const std::size_t first = headless_sleeps().size();
    run_scene_script();
    const auto& sleeps = headless_sleeps();
    return std::accumulate(sleeps.begin() + static_cast<std::ptrdiff_t>(first), sleeps.end(), std::int64_t{0});
}

// When the timer is already at or past `timer`, no call is made.
void direct_until_timer(std::int32_t timer) {
    while (scene_state.step_timer < timer) run_scene_script();
}

std::vector<std::string> sound_calls_since_last_look() {
    // The log is copied and then cleared, so each look returns only the calls made since the
    // previous look.
    std::vector<std::string> log = headless_sound_log();
    headless_sound_clear_calls();
    return log;
}

std::int32_t effect_handle(std::size_t n) { return rt_cint32(sounds[n]); }

bool music_playing() { return rt_sound_playing(rt_cint32(music_handle)) != 0; }

std::string settings_file_bytes() {
    // A missing file reads as an empty string.
    std::ifstream in("veltor.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string saved_settings(int start_lives, std::string_view arm_list, int fullscreen) {
    std::string list(arm_list);
    // The list is padded with spaces to 200 characters, and a longer one is cut to 200. So (5,
    // "+1+2+", 0) gives 5,"+1+2+ followed by 195 spaces, then ",0 and CR LF.
    list.resize(200, ' ');
    return std::to_string(start_lives) + ",\"" + list + "\"," + std::to_string(fullscreen) + "\r\n";
}

// rtrim drops the padding that the fixed-width field carries.
std::string arm_list_text() { return rt_str_rtrim(fixed_text_view(game_record.arm_list)); }
std::string flag_list_text() { return rt_str_rtrim(fixed_text_view(game_record.flag_list)); }
void set_arm_list(std::string_view text) { set_fixed_text(game_record.arm_list, text); }
void set_flag_list(std::string_view text) { set_fixed_text(game_record.flag_list, text); }

bool screen_drawn_in(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const std::uint32_t* pixels = rt_image_pixels(main_screen);
    const std::int32_t width = rt_get_image_width(main_screen);
    for (std::int32_t y = y1; y <= y2; ++y) {
        for (std::int32_t x = x1; x <= x2; ++x) {
            // Pixels are stored by rows; only the top byte, alpha, is tested, and both corners of
            // the box are included.
            if ((pixels[static_cast<std::size_t>(y * width + x)] >> 24) != 0) return true;
        }
    }
    return false;
}

void clear_screen_image() {
    // The screen becomes the drawing target before the clear, so that a later screen_drawn_in sees
    // only what was drawn afterwards.
    rt_set_dest(main_screen);
    rt_cls(0, 0);
}
