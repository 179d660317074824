// Runs `game` on a virtual X server in a fresh stand-in data folder and
// checks what a player sees: a window titled "DEZUZI RAR", no error report,
// and Esc on the title ending the program with status 0.
//
//   game_window_run <make_data> <game>      (under xvfb-run)
//
// The key goes to the window through XSendEvent, so plain X11 suffices.
#include <X11/keysym.h>

#include <chrono>
#include <string>

#include "game_play.h"

namespace {

using namespace std::chrono_literals;
using namespace x11_test;
using namespace game_play;

constexpr const char* who = "game_window_run";

int check_game(Display* x, Child& game, const fs::path& log) {
    const Window window = wait_for_child_window(x, game, "DEZUZI RAR");
    if (game.ended) {
        return fail(who, "the game ended (status " + std::to_string(game.status) + ") before its window showed:\n" +
                             read_text(log));
    }
    if (window == 0) return fail(who, "no window titled \"DEZUZI RAR\"");
    // Start-up is done and the loop runs once the title's menu shows.
    if (wait_for(x, window, title_menu_open).empty()) return fail(who, "the title's menu did not show");
    const std::string errors = read_text(log);
    if (errors.find("Error #") != std::string::npos) return fail(who, "the game reported an error:\n" + errors);
    // Esc may end the game before its release is sent; the runner's X
    // connection ignores the error that gives.
    send_key(x, window, XK_Escape, 100ms);
    if (!wait_for_exit(game)) return fail(who, "Esc on the title did not end the game");
    if (game.status != 0) {
        return fail(who, "the game ended with status " + std::to_string(game.status) + ":\n" + read_text(log));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail(who, "usage: game_window_run <make_data> <game>");
    return run_in_data_folder(who, "game_window", argv[1], argv[2], check_game);
}
