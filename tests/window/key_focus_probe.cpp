// Keys let go while another window has the keyboard focus. The probe holds
// keys on the real keyboard (XTEST, auto-repeat on and quick) and moves the
// focus between its game window and a second window of its own, as a
// player's desktop does: the X server then sends a key's release to the
// other window, and the keyboard port must still end every hold with the
// key's release, and take the next press of the key as a fresh one. A
// second client grabs the keyboard as window managers and hotkey tools do.
// Ends with 0 when all is well, 1 otherwise.
#include <X11/keysym.h>

#include <chrono>
#include <string>
#include <vector>

#include "key_cases.h"
#include "key_probe.h"
#include "rt_program.h"
#include "x11_test_util.h"

namespace {

using namespace std::chrono_literals;

using enum KeyAct;

// A key held down in the game, let go while the other window has the focus.
std::vector<KeyStep> let_go_elsewhere(KeySym sym) {
    return {{down, sym, 300ms},
            {focus_other, NoSymbol, 100ms},
            {up, sym, 100ms},
            {focus_probe, NoSymbol, 100ms}};
}

// ... then pressed for 100 ms in the game.
std::vector<KeyStep> and_pressed_again(KeySym sym) {
    std::vector<KeyStep> steps = let_go_elsewhere(sym);
    steps.push_back({down, sym, 100ms});
    steps.push_back({up, sym, 0ms});
    return steps;
}

// Right held in the game; another client takes the keyboard, moves the
// focus to the other window while it holds it (as the Alt+Tab of metacity
// and icewm does) and lets the keyboard go; Right let go there. Then a
// fresh Right in the game.
std::vector<KeyStep> switched_under_a_grab(KeySym sym) {
    return {{down, sym, 300ms},
            {grab_keyboard, NoSymbol, 100ms},
            {focus_other, NoSymbol, 100ms},
            {ungrab_keyboard, NoSymbol, 100ms},
            {up, sym, 100ms},
            {focus_probe, NoSymbol, 100ms},
            {down, sym, 100ms},
            {up, sym, 0ms}};
}

// The focus following the pointer, put over the game's window, before
// `steps`.
std::vector<KeyStep> pointer_focus_first(std::vector<KeyStep> steps) {
    steps.insert(steps.begin(), KeyStep{focus_pointer_root, NoSymbol, 100ms});
    return steps;
}

const std::string right_typed("\0M", 2);  // Right types a zero byte and its code

// The release comes when the focus leaves; the held key's own release went
// to the other window. A fresh press is not taken for a repeat of a key
// the game still holds.
const std::vector<KeyCase> cases = {
    // The return is a click or the window manager's doing: no key event
    // follows it, and the release must not wait for one.
    {"Right let go in the other window, nothing pressed after the return", 0, let_go_elsewhere(XK_Right),
     {77, 205}, right_typed},
    {"Right let go in the other window, then pressed again", 0, and_pressed_again(XK_Right),
     {77, 205, 77, 205}, right_typed + right_typed},
    {"S let go in the other window, then pressed again", 0, and_pressed_again(XK_s), {31, 159, 31, 159}, "ss"},
    // The focus leaves and comes back while the key stays down: the
    // server's repeats then reach the game as a fresh press, and the key's
    // own release ends it.
    {"Right still held when the focus comes back, let go in the game", 0,
     {{down, XK_Right, 300ms},
      {focus_other, NoSymbol, 200ms},
      {focus_probe, NoSymbol, 400ms},
      {up, XK_Right, 0ms}},
     {77, 205, 77, 205}, right_typed + right_typed},
    // All of it reaches the window at once: the focus leaving must still
    // fall between the first press and the fresh one.
    {"Right let go in the other window, then pressed again, handled late", 6, and_pressed_again(XK_Right),
     {77, 205, 77, 205}, right_typed + right_typed},
    // The window's FocusOut then comes while the keyboard is grabbed.
    {"Right let go in the other window, the focus moved under a keyboard grab", 0,
     switched_under_a_grab(XK_Right), {77, 205, 77, 205}, right_typed + right_typed},
    // A passing grab (a hotkey) leaves the focus where it was: the held
    // walk goes on, ended once by its own release. S tapped after it shows
    // that nothing more came before it.
    {"Right held through another client's keyboard grab, let go in the game", 0,
     {{down, XK_Right, 300ms},
      {grab_keyboard, NoSymbol, 300ms},
      {ungrab_keyboard, NoSymbol, 200ms},
      {up, XK_Right, 100ms},
      {down, XK_s, 100ms},
      {up, XK_s, 0ms}},
     {77, 205, 31, 159}, right_typed + "s"},
    // The focus follows the pointer, which is over the game's window: the
    // window's FocusOut then tells that the pointer had given it the focus.
    {"Right let go in the other window, the focus following the pointer before", 0,
     pointer_focus_first(and_pressed_again(XK_Right)), {77, 205, 77, 205}, right_typed + right_typed},
};

// The probe's second window, shown and able to take the focus.
Window show_other_window(Display* x) {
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
    run_key_probe("key focus probe", true, [](Display* x, Window window) {
        const Window other = show_other_window(x);
        if (other == 0) return key_probe_fail("the second window is not shown");
        Display* grabber = XOpenDisplay(nullptr);
        if (grabber == nullptr) return key_probe_fail("no second X connection");
        check_key_cases({x, window, other, grabber}, cases);
        XCloseDisplay(grabber);
    });
}
