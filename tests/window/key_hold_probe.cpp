// Keys held on the real keyboard, as the X server sees them (XTEST), with
// its auto-repeat on and quick (first repeat after 150 ms, then 40 a
// second): each hold must reach the keyboard port as one press and one
// release and type one character, also when the window thread takes the
// repeats late. That lateness is made on purpose by grabbing the server
// over the first steps of a case: the window's connection then takes every
// event of those steps at once, after them, as a busy machine makes it do.
// Ends with 0 when all is well, 1 otherwise.
#include <X11/keysym.h>

#include <chrono>
#include <string>
#include <vector>

#include "key_cases.h"
#include "key_probe.h"
#include "rt_program.h"

namespace {

using namespace std::chrono_literals;

using enum KeyAct;

const std::vector<KeyCase> cases = {
    {"S held 0.6 s", 0, {{down, XK_s, 600ms}, {up, XK_s, 0ms}}, {31, 159}, "s"},
    {"S held 0.6 s, handled late", 2, {{down, XK_s, 600ms}, {up, XK_s, 0ms}}, {31, 159}, "s"},
    {"Right held 1 s with S held 0.5 s in it, handled late",
     4,
     {{down, XK_Right, 300ms}, {down, XK_s, 500ms}, {up, XK_s, 200ms}, {up, XK_Right, 0ms}},
     {77, 31, 159, 205},
     std::string("\0M", 2) + "s"},
    {"S pressed twice, 60 ms each", 0,
     {{down, XK_s, 60ms}, {up, XK_s, 60ms}, {down, XK_s, 60ms}, {up, XK_s, 0ms}},
     {31, 159, 31, 159},
     "ss"},
    // When the window takes the first release, S is down again: a guess
    // from the keyboard's state (GLUT's own repeat filter) would take that
    // release and the second press for a repeat.
    {"S tapped for 60 ms, then down again and held, handled late", 3,
     {{down, XK_s, 60ms}, {up, XK_s, 60ms}, {down, XK_s, 200ms}, {up, XK_s, 0ms}},
     {31, 159, 31, 159},
     "ss"},
};

}  // namespace

// The probe needs no data set.
bool game_can_start() { return true; }

void game_main() {
    run_key_probe("key hold probe", true,
                  [](Display* x, Window window) { check_key_cases({x, window}, cases); });
}
