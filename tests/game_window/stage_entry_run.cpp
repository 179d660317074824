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
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "x11_test_util.h"

namespace {

using namespace std::chrono_literals;
using namespace x11_test;

constexpr const char* who = "stage_entry_run";
constexpr int width = 960, height = 540;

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

// The second menu label (drawn in RGB(120, 140, 160) while not selected)
// shows once the title's menu is open.
bool title_menu_open(const std::vector<std::uint32_t>& shot) {
    int label = 0;
    for (int y = 375; y <= 440; ++y)
        for (int x = 370; x <= 640; ++x) {
            const std::uint32_t p = shot[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
            const int r = static_cast<int>(p >> 16 & 255), g = static_cast<int>(p >> 8 & 255), b = static_cast<int>(p & 255);
            label += std::abs(r - 120) <= 6 && std::abs(g - 140) <= 6 && std::abs(b - 160) <= 6;
        }
    return label >= 40;
}

// Grabs the window every 100 ms until `seen` holds, up to `limit`; the last
// grab, or empty when it never held.
std::vector<std::uint32_t> wait_for_picture(Display* x, Window w,
                                            const std::function<bool(const std::vector<std::uint32_t>&)>& seen,
                                            std::chrono::milliseconds limit) {
    std::vector<std::uint32_t> shot;
    const bool held = wait_until(
        [&] {
            shot = grab_rgb(x, w, width, height);
            return !shot.empty() && seen(shot);
        },
        limit, 100ms);
    return held ? shot : std::vector<std::uint32_t>{};
}

// One key press that lasts a single logic step: press and release sent
// back to back reach the game as two scan codes, read one per step.
void press(Display* x, Window w, KeySym key, std::chrono::milliseconds then) {
    send_key(x, w, key, 0ms);
    XFlush(x);
    std::this_thread::sleep_for(then);
}

bool reported_error(const fs::path& log) { return read_text(log).find("Error #") != std::string::npos; }

// Loads take a moment (pictures, music), so each scene is waited for by
// what the window shows.
int check_game(Display* x, Child& game, const fs::path& log) {
    const Window window = wait_for_child_window(x, game, "DEZUZI RAR", 10s);
    if (game.ended) return fail(who, "the game ended before its window showed:\n" + read_text(log));
    if (window == 0) return fail(who, "no window titled \"DEZUZI RAR\" within 10 s");
    const std::vector<std::uint32_t> title = wait_for_picture(x, window, title_menu_open, 20s);
    if (title.empty()) return fail(who, "the title's menu did not show within 20 s");

    const int pixels = width * height;
    press(x, window, XK_s, 0ms);  // game start: the arms menu
    const auto differs_by = [&](int share_of_100) {
        return [&title, share_of_100, pixels](const std::vector<std::uint32_t>& shot) {
            return differing_pixels(title, shot) * 100 >= pixels * share_of_100;
        };
    };
    if (wait_for_picture(x, window, differs_by(20), 10s).empty()) {
        return fail(who, "the arms menu did not show within 10 s");
    }
    std::this_thread::sleep_for(300ms);
    press(x, window, XK_Up, 500ms);     // the left hand's next arm
    press(x, window, XK_Right, 500ms);  // the right hand
    press(x, window, XK_s, 0ms);        // stage 1
    const std::vector<std::uint32_t> stage = wait_for_picture(x, window, differs_by(50), 10s);
    if (reported_error(log)) return fail(who, "the game reported an error:\n" + read_text(log));
    if (stage.empty()) return fail(who, "no picture differing from the title's over half the window within 10 s");
    std::printf("stage pixels differing from the title's: %d of %d\n", differing_pixels(title, stage), pixels);

    press(x, window, XK_Escape, 800ms);  // back to the title
    send_key(x, window, XK_Escape, 100ms);
    if (!wait_for_exit(game, 10s)) return fail(who, "Esc twice did not end the game within 10 s");
    if (game.status != 0) return fail(who, "the game ended with status " + std::to_string(game.status));
    if (reported_error(log)) return fail(who, "the game reported an error:\n" + read_text(log));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail(who, "usage: stage_entry_run <make_data> <game>");
    return run_in_data_folder(who, "stage_entry", argv[1], argv[2], check_game);
}
