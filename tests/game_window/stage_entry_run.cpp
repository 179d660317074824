// Plays `game` on a virtual X server from the title into stage 1 by key
// presses, as a player would: S on the title's first item, Up and Right in
// the arms menu, S to start. The stage's picture must differ from the
// title's over most of the window, and no error may be reported; Esc then
// goes back to the title and Esc again ends the game.
//
//   stage_entry_run <make_data> <game>      (under xvfb-run)
#include <X11/keysym.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "game_play.h"

namespace {

using namespace std::chrono_literals;
using namespace x11_test;
using namespace game_play;

constexpr const char* who = "stage_entry_run";

// Pixels that differ by more than a shade in some channel.
int differing_pixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int count = 0;
    for (std::size_t n = 0; n < a.size() && n < b.size(); ++n) {
        for (int shift : {0, 8, 16}) {
            const int ca = static_cast<int>(a[n] >> shift & 255), cb = static_cast<int>(b[n] >> shift & 255);
            if (std::abs(ca - cb) > 40) {
                ++count;
                break;
            }
        }
    }
    return count;
}

bool reported_error(const fs::path& log) { return read_text(log).find("Error #") != std::string::npos; }

// Loads take a moment (pictures, music), so each scene is waited for by
// what the window shows.
int check_game(Display* x, Child& game, const fs::path& log) {
    const Window window = wait_for_child_window(x, game, "DEZUZI RAR");
    if (game.ended) return fail(who, "the game ended before its window showed:\n" + read_text(log));
    if (window == 0) return fail(who, "no window titled \"DEZUZI RAR\"");
    const Picture title = wait_for(x, window, title_menu_open);
    if (title.empty()) return fail(who, "the title's menu did not show");

    const int pixels = width * height;
    press(x, window, XK_s, 0ms);  // game start: the arms menu
    const auto differs_by = [&](int share_of_100) {
        return [&title, share_of_100, pixels](const Picture& shot) {
            return differing_pixels(title, shot) * 100 >= pixels * share_of_100;
        };
    };
    if (wait_for(x, window, differs_by(20)).empty()) return fail(who, "the arms menu did not show");
    std::this_thread::sleep_for(300ms);
    press(x, window, XK_Up, 500ms);     // the left hand's next arm
    press(x, window, XK_Right, 500ms);  // the right hand
    // Stage 1; S again only if the press was taken for the second of a
    // double tap of the title's S, when the game runs slowly.
    const Picture stage = press_until(x, window, XK_s, differs_by(50));
    if (reported_error(log)) return fail(who, "the game reported an error:\n" + read_text(log));
    if (stage.empty()) return fail(who, "no picture differing from the title's over half the window");
    std::printf("stage pixels differing from the title's: %d of %d\n", differing_pixels(title, stage), pixels);

    press(x, window, XK_Escape, 800ms);  // back to the title
    send_key(x, window, XK_Escape, 100ms);
    if (!wait_for_exit(game)) return fail(who, "Esc twice did not end the game");
    if (game.status != 0) return fail(who, "the game ended with status " + std::to_string(game.status));
    if (reported_error(log)) return fail(who, "the game reported an error:\n" + read_text(log));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail(who, "usage: stage_entry_run <make_data> <game>");
    return run_in_data_folder(who, "stage_entry", argv[1], argv[2], check_game);
}
