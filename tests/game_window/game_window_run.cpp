// Runs `game` on a virtual X server in a fresh stand-in data folder and
// checks what a player sees: a window titled "DEZUZI RAR", no error report,
// and Esc on the title ending the program with status 0.
//
//   game_window_run <make_data> <game>      (under xvfb-run)
//
// The key goes to the window through XSendEvent, so plain X11 suffices.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* game_title = "DEZUZI RAR";

int fail(const std::string& what) {
    std::fprintf(stderr, "game_window_run: %s\n", what.c_str());
    return 1;
}

Window find_titled(Display* x, Window w) {
    char* name = nullptr;
    if (XFetchName(x, w, &name) && name) {
        bool match = std::strcmp(name, game_title) == 0;
        XFree(name);
        if (match) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, w, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) found = find_titled(x, children[i]);
    if (children) XFree(children);
    return found;
}

// Esc may end the game before its release is sent: a window gone by then
// is no failure of the runner.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

void send_key(Display* x, Window window, KeySym key) {
    XKeyEvent e{};
    e.display = x;
    e.window = window;
    e.root = DefaultRootWindow(x);
    e.subwindow = None;
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(x, key);
    e.type = KeyPress;
    XSendEvent(x, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&e));
    XFlush(x);
    std::this_thread::sleep_for(100ms);
    e.type = KeyRelease;
    XSendEvent(x, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
    XFlush(x);
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct GameProcess {
    pid_t pid = -1;
    bool ended = false;
    int status = 0;  // exit status once ended; 128 when killed by a signal
};

// Starts the game in `folder` with its stderr going to `log`.
GameProcess start_game(const std::string& game, const fs::path& folder, const fs::path& log) {
    pid_t pid = fork();
    if (pid != 0) return GameProcess{pid};
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (!std::freopen(log.c_str(), "w", stderr)) _exit(126);
    execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// True once the game has ended (waiting up to `limit`).
bool wait_for_exit(GameProcess& game, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!game.ended) {
        int status = 0;
        if (waitpid(game.pid, &status, WNOHANG) == game.pid) {
            game.ended = true;
            game.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        } else if (std::chrono::steady_clock::now() >= end) {
            return false;
        } else {
            std::this_thread::sleep_for(50ms);
        }
    }
    return true;
}

int check_game(Display* x, GameProcess& game, const fs::path& log) {
    Window window = 0;
    for (int i = 0; i < 200 && window == 0; ++i) {
        if (wait_for_exit(game, 50ms)) {
            return fail("the game ended (status " + std::to_string(game.status) + ") before its window showed:\n" +
                        read_text(log));
        }
        window = find_titled(x, DefaultRootWindow(x));
    }
    if (window == 0) return fail("no window titled \"DEZUZI RAR\" within 10 s");
    std::this_thread::sleep_for(1500ms);  // start-up done, the loop running
    std::string errors = read_text(log);
    if (errors.find("Error #") != std::string::npos) return fail("the game reported an error:\n" + errors);
    send_key(x, window, XK_Escape);
    if (!wait_for_exit(game, 10s)) return fail("Esc on the title did not end the game within 10 s");
    if (game.status != 0) {
        return fail("the game ended with status " + std::to_string(game.status) + ":\n" + read_text(log));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: game_window_run <make_data> <game>");
    char pattern[] = "/tmp/dezuzi_game_window_XXXXXX";
    if (!mkdtemp(pattern)) return fail("cannot make a temporary folder");
    const fs::path folder = pattern;
    const fs::path log = folder / "stderr.txt";
    std::string make = std::string("'") + argv[1] + "' '" + (folder / "data").string() + "'";
    int result = 0;
    if (std::system(make.c_str()) != 0) {
        result = fail("make_data failed");
    } else if (Display* x = XOpenDisplay(nullptr); x == nullptr) {
        result = fail("no X display");
    } else {
        XSetErrorHandler(ignore_x_error);
        GameProcess game = start_game(fs::absolute(argv[2]).string(), folder / "data", log);
        result = check_game(x, game, log);
        if (!wait_for_exit(game, 0ms)) {
            kill(game.pid, SIGKILL);
            waitpid(game.pid, nullptr, 0);
        }
        XCloseDisplay(x);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}
