// The program's start on the real backend. The first thread becomes the
// window thread; the game runs on a thread of its own and a service thread
// ticks beside them. (The runtime's timer-event thread is left out: this
// game uses no timed events.)
#include <X11/Xlib.h>

#include <cstdio>
#include <string>
#include <thread>

#include "backend.h"
#include "rt_program.h"
#include "service_thread.h"
#include "window.h"

namespace {

bool display_available() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XCloseDisplay(display);
    return true;
}

std::string program_name(const char* path) {
    const std::string p = path ? path : "";
    const std::size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

[[noreturn]] void game_thread() {
    game_main();
    backend_exit(0);
}

}  // namespace

int main(int, char** argv) {
    // Other threads (the game's own X connection in tests, input devices)
    // may use Xlib too.
    XInitThreads();
    if (!display_available()) {
        std::fputs("DEZUZI RAR needs a graphical display: no X display found (is DISPLAY set?)\n", stderr);
        return 1;
    }
    window_open(program_name(argv[0]));
    service_thread_start();
    std::thread(game_thread).detach();
    window_run();
}
