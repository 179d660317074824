// Plays `game` (or `game_hw`) on a virtual X server from the title into the
// gallery by key presses, as a player whose settings file records a stage
// clear with 8 points: Down and S open the gallery, S on its opened first
// cell brings up the viewer, Right pages on, X twice goes back through the
// selection to the title, and Esc ends the game. Each scene is waited for
// by what the window shows; no error may be reported.
//
//   gallery_run <make_data> <game>      (on a virtual X server)
#include <X11/keysym.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game_play.h"

namespace {

using namespace std::chrono_literals;
using namespace x11_test;
using namespace game_play;

constexpr const char* who = "gallery_run";

using Shot = Picture;

// Pixels within a few shades of the colour 0xRRGGBB.
int pixels_near(const Shot& shot, std::uint32_t colour, int within = 12) {
    int count = 0;
    for (std::uint32_t p : shot) {
        bool near = true;
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>(p >> shift & 255), b = static_cast<int>(colour >> shift & 255);
            near = near && std::abs(a - b) <= within;
        }
        count += near;
    }
    return count;
}

// The gallery's four cells and its cursor are gold rhombi (the props'
// stand-in look); the title shows none.
bool gallery_shown(const Shot& shot) { return !title_menu_open(shot) && pixels_near(shot, 0xE0B020) >= 3000; }

// The viewer's picture fills most of the view in the scene panel's dark
// blue.
int viewer_pixels(const Shot& shot) { return pixels_near(shot, 0x203A70); }

bool reported_error(const fs::path& log) { return read_text(log).find("Error #") != std::string::npos; }

int check_game(Display* x, Child& game, const fs::path& log) {
    const Window window = wait_for_child_window(x, game, "DEZUZI RAR");
    if (game.ended) return fail(who, "the game ended before its window showed:\n" + read_text(log));
    if (window == 0) return fail(who, "no window titled \"DEZUZI RAR\"");
    if (wait_for(x, window, title_menu_open).empty()) return fail(who, "the title's menu did not show");
    press(x, window, XK_Down, 500ms);  // the second item: the gallery
    press(x, window, XK_s, 0ms);
    if (wait_for(x, window, gallery_shown).empty()) return fail(who, "the gallery did not show");
    // The gallery drops presses during its opening: S again until the
    // viewer of the opened first cell shows.
    const auto viewer_open = [](const Shot& shot) { return viewer_pixels(shot) >= 150000; };
    if (press_until(x, window, XK_s, viewer_open).empty()) return fail(who, "the viewer did not open");
    press(x, window, XK_Right, 800ms);  // the next picture
    if (wait_for(x, window, viewer_open).empty()) return fail(who, "the viewer closed on paging");
    press(x, window, XK_x, 0ms);  // back to the selection
    if (wait_for(x, window, gallery_shown).empty()) return fail(who, "the viewer did not close");
    // Two presses of a key within 0.25 s of game time make a double tap,
    // whose second press does not count; the close's pause is no game time.
    // A game running slowly may take this press for one: X again, which
    // the title ignores, until the title shows.
    std::this_thread::sleep_for(800ms);
    if (press_until(x, window, XK_x, title_menu_open).empty()) return fail(who, "the title's menu did not come back");
    if (reported_error(log)) return fail(who, "the game reported an error:\n" + read_text(log));

    send_key(x, window, XK_Escape, 100ms);
    if (!wait_for_exit(game)) return fail(who, "Esc on the title did not end the game");
    if (game.status != 0) return fail(who, "the game ended with status " + std::to_string(game.status));
    if (reported_error(log)) return fail(who, "the game reported an error:\n" + read_text(log));
    return 0;
}

// The settings file as the game writes it after a stage clear with 8
// points: 4 lives, both marks in the owned-arms list.
bool write_settings(const fs::path& data) {
    std::string list = "+1+2++a1++a2+";
    list.resize(200, ' ');
    std::ofstream out(data / "veltor.dat", std::ios::binary);
    out << "4,\"" << list << "\",0\r\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail(who, "usage: gallery_run <make_data> <game>");
    const fs::path folder = make_temp_folder("gallery");
    if (folder.empty()) return fail(who, "cannot make a temporary folder");
    const fs::path data = folder / "data";
    const fs::path log = folder / "stderr.txt";
    int result = 0;
    if (!make_data(argv[1], data) || !write_settings(data)) {
        result = fail(who, "cannot make the data folder");
    } else if (Display* x = XOpenDisplay(nullptr); x == nullptr) {
        result = fail(who, "no X display");
    } else {
        XSetErrorHandler(ignore_x_error);
        Child child = start_child(fs::absolute(argv[2]).string(), data, log);
        result = check_game(x, child, log);
        stop_child(child);
        XCloseDisplay(x);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}
