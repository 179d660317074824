/*
 * Drives the game without a window, one frame at a time, inside a freshly copied data folder that
 * becomes the working directory. The constructor prepares that folder, writes the optional
 * settings file, resets the virtual clock and the silent sound output, then starts the game. Each
 * frame() charges fixed work time, runs one main-loop iteration, logs long sleeps and records
 * scene changes. The destructor restores the old working directory and deletes the copy.
 */
#include "driver/game_driver.h"

#include <cstddef>
#include <fstream>
#include <numeric>
#include <system_error>

#include "headless.h"
#include "platform/rt_sound.h"
#include "shell/game_fixture.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

// The virtual clock is advanced by this before each iteration, so game time moves even in a frame
// that does not sleep.
constexpr std::int64_t work_ms_per_frame = 1;
// A frame whose sleeps add up to more than this is logged as a pause.
constexpr std::int32_t longest_frame_wait_ms = 50;

}  // namespace

GameDriver::GameDriver(std::string_view settings) {
    folder_ = fresh_stand_in_data("run");
    // An empty path means the copy failed; ready_ then stays false, and frame() does nothing.
    if (folder_.empty()) return;
    if (!settings.empty()) std::ofstream(folder_ / "veltor.dat", std::ios::binary) << settings;
    previous_folder_ = std::filesystem::current_path();
    // The working directory changes before start-up, so the game reads and writes its files in the
    // copy.
    std::filesystem::current_path(folder_);
    headless_reset(start_clock_ms);
    // Start-up opens every sound effect: the last run's are closed, and the
    // run plays on the silent output.
    rt_sound_reset(true);
    reset_game_state();
    start_up();
    ready_ = true;
    note_scene();
}

GameDriver::~GameDriver() {
    // The old directory is restored only if the constructor got far enough to record it.
    if (!previous_folder_.empty()) std::filesystem::current_path(previous_folder_);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

bool GameDriver::quit() const { return quit_flag == 1.0f; }

void GameDriver::note_scene() {
    if (scenes_.empty() || scenes_.back() != scene_state.scene_id) scenes_.push_back(scene_state.scene_id);
}

void GameDriver::frame() {
    if (!ready_ || quit()) return;
    const std::size_t sleeps_before = headless_sleeps().size();
    headless_advance_ms(work_ms_per_frame);
    run_main_iteration();
    ++frames_;
    const auto& sleeps = headless_sleeps();
    // Only the sleeps recorded during this iteration are summed, starting from the count taken
    // before it; for example, 20 ms and 40 ms sleeps give 60, which is logged.
    const std::int32_t slept =
        std::accumulate(sleeps.begin() + static_cast<std::ptrdiff_t>(sleeps_before), sleeps.end(), std::int32_t{0});
    if (slept > longest_frame_wait_ms) pauses_.push_back({frames_, slept});
    note_scene();
}

void GameDriver::frames(int n) {
    for (int k = 0; k < n; ++k) frame();
}

bool GameDriver::wait_until(const std::function<bool()>& done, int max_frames) {
    for (int k = 0; k < max_frames && !done(); ++k) frame();
    // done() is checked once more, so a condition met by the last allowed frame still counts as
    // success.
    return done();
}

bool GameDriver::reach_title_menu() {
    if (!wait_until([] { return scene_state.step == 1; }, 200)) return false;
    frames(30);
    return true;
}

void GameDriver::tap(std::uint8_t code) {
    headless_key(code, true);
    headless_key(code, false);
}

void GameDriver::hold(std::uint8_t code) { headless_key(code, true); }

void GameDriver::release(std::uint8_t code) { headless_key(code, false); }
