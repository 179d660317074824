#pragma once
// A headless driver for whole runs of the game: start-up in a fresh copy of
// the stand-in data set (its own temporary working folder, so the settings
// file starts from the defaults), then the main loop one iteration at a
// time on the virtual clock, each frame charged about 1 ms of work. Keys
// go in as scan codes and reach the game one code per logic step, as from
// the keyboard port; everything the game keeps is readable between frames.
//
// Pauses (the director's, the menus', the full-screen key's) advance the
// virtual clock like any sleep and are logged with their frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

// Scan codes of the keys the game reads.
namespace scan {
inline constexpr std::uint8_t esc = 1;
inline constexpr std::uint8_t key_1 = 2;
inline constexpr std::uint8_t x = 45;  // button A: jump; back in menus
inline constexpr std::uint8_t c = 46;  // button B: both arms
inline constexpr std::uint8_t s = 31;  // button C: first arm; confirm in menus
inline constexpr std::uint8_t d = 32;  // button D: second arm
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t down = 80;
}  // namespace scan

struct DriverPause {
    std::int64_t frame;  // the frame it happened in (frame_count() then)
    std::int32_t ms;     // slept in that frame, the pacer's wait included
};

class GameDriver {
public:
    // Copies the data set and starts the game; ready() tells whether it did.
    // A settings line, when given, is written as the settings file before
    // the start (else the game makes its default one).
    explicit GameDriver(std::string_view settings = {});
    // Back to the previous working folder; the copy is removed.
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    bool ready() const { return ready_; }
    const std::filesystem::path& folder() const { return folder_; }

    // One main-loop iteration (unless the game has quit).
    void frame();
    void frames(int n);
    // Runs frames until `done` holds, at most `max_frames`; true when it
    // held.
    bool wait_until(const std::function<bool()>& done, int max_frames);

    // Runs frames until the title's intro has ended (at most 200), then
    // 30 more so the menu has settled; false when the intro did not end.
    bool reach_title_menu();

    // Make then break: the key is held for exactly one logic step. Two taps
    // of one key within 0.25 s count as a double tap, as on a keyboard.
    void tap(std::uint8_t code);
    void hold(std::uint8_t code);
    void release(std::uint8_t code);

    std::int64_t frame_count() const { return frames_; }
    bool quit() const;
    // Frames that slept more than any frame wait of the pacer (50 ms).
    const std::vector<DriverPause>& pauses() const { return pauses_; }
    // The scene ids in the order the game went through them, starting with
    // the one start-up loaded; a repeat is logged only after another id.
    const std::vector<float>& scene_trail() const { return scenes_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_folder_;
    bool ready_ = false;
    std::int64_t frames_ = 0;
    std::vector<DriverPause> pauses_;
    std::vector<float> scenes_;

    void note_scene();
};
