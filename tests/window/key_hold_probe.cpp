// Keys held on the real keyboard, as the X server sees them (XTEST), with
// its auto-repeat on and quick (first repeat after 150 ms, then 40 a
// second): each hold must reach the keyboard port as one press and one
// release and type one character, also when the window thread takes the
// repeats late. That lateness is made on purpose by grabbing the server
// for the whole hold: the window's connection then handles every event of
// the hold after the key is up, as a busy machine makes it do. Ends with 0
// when all is well, 1 otherwise.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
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
    bool late;  // the window handles the events only after the last step
    std::vector<Step> steps;
    std::vector<int> codes;  // set-1 scan codes: 31 S, 77 Right; +128 up
    std::string typed;
};

void play(const Case& c) {
    if (c.late) XGrabServer(x);
    for (const Step& s : c.steps) {
        XTestFakeKeyEvent(x, XKeysymToKeycode(x, s.sym), s.down ? True : False, CurrentTime);
        XFlush(x);
        std::this_thread::sleep_for(s.then);
    }
    if (c.late) XUngrabServer(x);
    XFlush(x);
}

std::string typed_now() {
    std::string typed;
    for (std::string t = rt_inkey(); !t.empty(); t = rt_inkey()) typed += t;
    return typed;
}

const Case cases[] = {
    {"S held 0.6 s", false, {{XK_s, true, 600ms}, {XK_s, false, 0ms}}, {31, 159}, "s"},
    {"S held 0.6 s, handled late", true, {{XK_s, true, 600ms}, {XK_s, false, 0ms}}, {31, 159}, "s"},
    {"Right held 1 s with S held 0.5 s in it, handled late",
     true,
     {{XK_Right, true, 300ms}, {XK_s, true, 500ms}, {XK_s, false, 200ms}, {XK_Right, false, 0ms}},
     {77, 31, 159, 205},
     std::string("\0M", 2) + "s"},
    {"S pressed twice, 60 ms each", false,
     {{XK_s, true, 60ms}, {XK_s, false, 60ms}, {XK_s, true, 60ms}, {XK_s, false, 0ms}},
     {31, 159, 31, 159},
     "ss"},
};

void check_cases() {
    int last = rt_inp(0x60);
    typed_now();
    for (const Case& c : cases) {
        play(c);
        const std::vector<int> codes = read_port_codes(c.codes.size(), last, 400ms);
        if (codes != c.codes) fail(std::string(c.what) + ": codes " + codes_text(codes) + ", expected " + codes_text(c.codes));
        if (typed_now() != c.typed) fail(std::string(c.what) + ": typed other characters than one a press");
    }
}

// Auto-repeat on, first repeat after 150 ms, then every 25 ms; the keys go
// to the probe's window.
bool prepare_keyboard() {
    int event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion, opcode = 0;
    if (!XTestQueryExtension(x, &event, &error, &major, &minor)) return fail("the X server has no XTEST"), false;
    if (!XkbQueryExtension(x, &opcode, &event, &error, &major, &minor)) return fail("the X server has no XKB"), false;
    XAutoRepeatOn(x);
    if (!XkbSetAutoRepeatRate(x, XkbUseCoreKbd, 150, 25)) return fail("could not set the repeat rate"), false;
    XSetInputFocus(x, window, RevertToPointerRoot, CurrentTime);
    XSync(x, False);
    return true;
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
    } else if (prepare_keyboard()) {
        check_cases();
    }
    std::fprintf(stderr, "key hold probe: %s\n", failures ? "FAILED" : "ok");
    rt_end(failures ? 1 : 0);
}
