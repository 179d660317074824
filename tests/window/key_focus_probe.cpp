// Keys let go while another window has the keyboard focus. The probe holds
// keys on the real keyboard (XTEST, auto-repeat on and quick) and moves the
// focus between its game window and a second window of its own: the X
// server then sends a key's release to the other window, and the keyboard
// port must still end every hold with the key's release, and take the next
// press of the key as a fresh one. Ends with 0 when all is well, 1
// otherwise.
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
Window game = 0;
Window other = 0;
int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "key focus probe: %s\n", what.c_str());
    ++failures;
}

enum class Act { key_down, key_up, focus_game, focus_other };

struct Step {
    Act act;
    KeySym sym;
    std::chrono::milliseconds then;
};

struct Case {
    const char* what;
    bool late;  // the game window handles the events only after the last step
    std::vector<Step> steps;
    std::vector<int> codes;  // set-1 scan codes: 31 S, 77 Right; +128 up
    std::string typed;
};

void act(const Step& s) {
    switch (s.act) {
    case Act::key_down: fake_key(x, s.sym, true); break;
    case Act::key_up: fake_key(x, s.sym, false); break;
    case Act::focus_game: XSetInputFocus(x, game, RevertToPointerRoot, CurrentTime); break;
    case Act::focus_other: XSetInputFocus(x, other, RevertToPointerRoot, CurrentTime); break;
    }
    XFlush(x);
}

void play(const Case& c) {
    if (c.late) XGrabServer(x);
    for (const Step& s : c.steps) {
        act(s);
        std::this_thread::sleep_for(s.then);
    }
    if (c.late) XUngrabServer(x);
    XFlush(x);
}

// A key held down in the game, let go while the other window has the focus.
std::vector<Step> let_go_elsewhere(KeySym sym) {
    return {{Act::key_down, sym, 300ms},
            {Act::focus_other, NoSymbol, 100ms},
            {Act::key_up, sym, 100ms},
            {Act::focus_game, NoSymbol, 100ms}};
}

// ... then pressed for 100 ms in the game.
std::vector<Step> and_pressed_again(KeySym sym) {
    std::vector<Step> steps = let_go_elsewhere(sym);
    steps.push_back({Act::key_down, sym, 100ms});
    steps.push_back({Act::key_up, sym, 0ms});
    return steps;
}

const std::string right_typed("\0M", 2);  // Right types a zero byte and its code

// The release comes when the focus leaves; the held key's own release went
// to the other window. A fresh press is not taken for a repeat of a key
// the game still holds.
const Case cases[] = {
    {"Right let go in the other window, then pressed again", false, and_pressed_again(XK_Right),
     {77, 205, 77, 205}, right_typed + right_typed},
    {"S let go in the other window, then pressed again", false, and_pressed_again(XK_s), {31, 159, 31, 159}, "ss"},
    // The focus leaves and comes back while the key stays down: the
    // server's repeats then reach the game as a fresh press, and the key's
    // own release ends it.
    {"Right still held when the focus comes back, let go in the game", false,
     {{Act::key_down, XK_Right, 300ms},
      {Act::focus_other, NoSymbol, 200ms},
      {Act::focus_game, NoSymbol, 400ms},
      {Act::key_up, XK_Right, 0ms}},
     {77, 205, 77, 205}, right_typed + right_typed},
    // All of it reaches the window at once: the focus leaving must still
    // fall between the first press and the fresh one.
    {"Right let go in the other window, then pressed again, handled late", true, and_pressed_again(XK_Right),
     {77, 205, 77, 205}, right_typed + right_typed},
};

void check_cases() {
    int last = rt_inp(0x60);
    typed_now();
    for (const Case& c : cases) {
        play(c);
        for (const std::string& difference : port_differences(c.what, c.codes, c.typed, last)) fail(difference);
    }
}

// The probe's second window, shown and able to take the focus.
Window show_other_window() {
    const Window w = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 200, 100, 0, 0, 0);
    XMapWindow(x, w);
    XFlush(x);
    if (!x11_test::wait_until([&] { return x11_test::viewable(x, w); })) return 0;
    return w;
}

}  // namespace

// The probe needs no data set.
bool game_can_start() { return true; }

void game_main() {
    x = XOpenDisplay(nullptr);
    if (!x) {
        std::fputs("key focus probe: no X connection\n", stderr);
        rt_end(1);
    }
    if ((game = show_probe_window(x, "key focus probe")) == 0) {
        ++failures;
    } else if ((other = show_other_window()) == 0) {
        fail("the second window is not shown");
    } else if (const std::string missing = prepare_quick_repeat(x, game); !missing.empty()) {
        fail(missing);
    } else {
        check_cases();
    }
    std::fprintf(stderr, "key focus probe: %s\n", failures ? "FAILED" : "ok");
    rt_end(failures ? 1 : 0);
}
