// The program's start on the real backend. The first thread becomes the
// window thread; the game runs on a thread of its own and a service thread
// ticks beside them. (The runtime's timer-event thread is left out: this
// game uses no timed events.)
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "backend.h"
#include "rt_program.h"
#include "rt_sound.h"
#include "service_thread.h"
#include "window.h"

namespace {

// A connection to the X server, held until the window has its own. The
// server resets when its last client leaves and refuses connections while
// it does: closing this check before GLUT connects would leave the window's
// connection racing that reset on a server with no other client. A server
// whose last other client has just left is given a moment for the same
// reason.
Display* hold_display() {
    const char* name = std::getenv("DISPLAY");
    const bool named = name != nullptr && name[0] != '\0';
    for (int attempt = 0;; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr)) return display;
        if (!named || attempt == 10) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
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
    if (!game_can_start()) return 1;
    rt_sound_route_library_messages();  // it may set the environment: no other thread yet
    Display* held = hold_display();
    if (held == nullptr) {
        std::fputs("DEZUZI RAR needs a graphical display: no X display found (is DISPLAY set?)\n", stderr);
        return 1;
    }
    window_open(program_name(argv[0]));
    XCloseDisplay(held);
    service_thread_start();
    std::thread(game_thread).detach();
    window_run();
}
