// Keys held on the real keyboard, as the X server sees them (XTEST), with
// its auto-repeat on and quick (first repeat after 150 ms, then 40 a
// second): each hold must reach the keyboard port as one press and one
// release and type one character, also when the window thread takes the
// repeats late. That lateness is made on purpose by grabbing the server
// over the first steps of a case: the window's connection then takes every
// event of those steps at once, after them, as a busy machine makes it do. Ends with 0 when all is well, 1 otherwise.
#include <X11/keysym.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "key_probe.h"
#include "rt_input.h"
#include "rt_program.h"
#include "x11_test_util.h"

namespace {

using namespace std::chrono_literals;

Display* x = nullptr;
Window window = 0;
int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "key hold probe: %s\n", what.c_str());
    ++failures;
}

// One step of a case: a key going down or up, then a wait.
struct Step {
    KeySym sym;
    bool down;
    std::chrono::milliseconds then;
};

struct Case {
    const char* what;
    std::size_t late;  // the window takes the events of this many first steps all at once, after the last of them
    std::vector<Step> steps;
    std::vector<int> codes;  // set-1 scan codes: 31 S, 77 Right; +128 up
    std::string typed;
};

void play(const Case& c) {
    if (c.late > 0) XGrabServer(x);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        fake_key(x, c.steps[i].sym, c.steps[i].down);
        if (i + 1 == c.late) {
            XUngrabServer(x);  // before the step's wait
            XFlush(x);
        }
        std::this_thread::sleep_for(c.steps[i].then);
    }
}

const Case cases[] = {
    {"S held 0.6 s", 0, {{XK_s, true, 600ms}, {XK_s, false, 0ms}}, {31, 159}, "s"},
    {"S held 0.6 s, handled late", 2, {{XK_s, true, 600ms}, {XK_s, false, 0ms}}, {31, 159}, "s"},
    {"Right held 1 s with S held 0.5 s in it, handled late",
     4,
     {{XK_Right, true, 300ms}, {XK_s, true, 500ms}, {XK_s, false, 200ms}, {XK_Right, false, 0ms}},
     {77, 31, 159, 205},
     std::string("\0M", 2) + "s"},
    {"S pressed twice, 60 ms each", 0,
     {{XK_s, true, 60ms}, {XK_s, false, 60ms}, {XK_s, true, 60ms}, {XK_s, false, 0ms}},
     {31, 159, 31, 159},
     "ss"},
    // When the window takes the first release, S is down again: a guess
    // from the keyboard's state (GLUT's own repeat filter) would take that
    // release and the second press for a repeat.
    {"S tapped for 60 ms, then down again and held, handled late", 3,
     {{XK_s, true, 60ms}, {XK_s, false, 60ms}, {XK_s, true, 200ms}, {XK_s, false, 0ms}},
     {31, 159, 31, 159},
     "ss"},
};

void check_cases() {
    int last = rt_inp(0x60);
    typed_now();
    for (const Case& c : cases) {
        play(c);
        for (const std::string& difference : port_differences(c.what, c.codes, c.typed, last)) fail(difference);
    }
}

}  // namespace

// The probe needs no data set.
bool game_can_start() { return true; }

void game_main() {
    x = XOpenDisplay(nullptr);
    if (!x) {
        std::fputs("key hold probe: no X connection\n", stderr);
        rt_end(1);
    }
    if ((window = show_probe_window(x, "key hold probe")) == 0) {
        ++failures;
    } else if (const std::string missing = prepare_quick_repeat(x, window); !missing.empty()) {
        fail(missing);
    } else {
        check_cases();
    }
    std::fprintf(stderr, "key hold probe: %s\n", failures ? "FAILED" : "ok");
    rt_end(failures ? 1 : 0);
}
