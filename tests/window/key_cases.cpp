/*
 * Plays each key case step by step on the stage and then compares what the keyboard port gave and
 * what was typed with the case's own lists. act sends one step through its connection and syncs
 * it. play runs the steps with their waits, grabbing the server over the case's first `late`
 * steps. check_key_cases keeps one port reading `last` across all cases, so each case reads only
 * the codes that came after the previous one.
 */
#include "key_cases.h"

#include <thread>

#include "key_probe.h"
#include "rt_input.h"

namespace {

// The pointer in the middle of the probe's window, the focus following it.
void focus_pointer_root(Display* x, Window probe) {
    XWindowAttributes a{};
    XGetWindowAttributes(x, probe, &a);
    // The pointer has to lie over the probe's window before the focus is set to PointerRoot, so
    // that the focus then falls on the probe.
    XWarpPointer(x, None, probe, 0, 0, 0, 0, a.width / 2, a.height / 2);
    XSetInputFocus(x, PointerRoot, RevertToPointerRoot, CurrentTime);
}

void grab_keyboard(Display* g) {
    const int status = XGrabKeyboard(g, DefaultRootWindow(g), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    // A failed grab is only reported; the case goes on, and its codes will show what the missing
    // grab changed.
    if (status != GrabSuccess) key_probe_fail("the second client could not grab the keyboard");
}

void ungrab_keyboard(Display* g) {
    XUngrabKeyboard(g, CurrentTime);
    XSync(g, True);  // the second client reads nothing: the keys it took go unread
}

void act(const KeyStage& stage, const KeyStep& s) {
    Display* x = stage.x;
    switch (s.act) {
    case KeyAct::down: fake_key(x, s.sym, true); break;
    case KeyAct::up: fake_key(x, s.sym, false); break;
    case KeyAct::focus_probe: XSetInputFocus(x, stage.probe, RevertToPointerRoot, CurrentTime); break;
    case KeyAct::focus_other: XSetInputFocus(x, stage.other, RevertToPointerRoot, CurrentTime); break;
    case KeyAct::focus_pointer_root: focus_pointer_root(x, stage.probe); break;
    case KeyAct::grab_keyboard: grab_keyboard(stage.grabber); break;
    case KeyAct::ungrab_keyboard: ungrab_keyboard(stage.grabber); break;
    }
    // Only the probe's connection is synced here; the grabber's steps are already synced inside
    // grab_keyboard and ungrab_keyboard.
    XSync(x, False);
}

void play(const KeyStage& stage, const KeyCase& c) {
    // With late 2 and steps {down S 600 ms, up S 0 ms}: grab, S down, 600 ms wait, S up, then i +
    // 1 == 2 lets the server go, so the window gets both events at once.
    if (c.late > 0) XGrabServer(stage.x);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        act(stage, c.steps[i]);
        if (i + 1 == c.late) {
            XUngrabServer(stage.x);
            // The flush makes the ungrab reach the server before the step's wait starts, not at
            // the next request.
            XFlush(stage.x);
        }
        std::this_thread::sleep_for(c.steps[i].then);
    }
}

}  // namespace

void check_key_cases(const KeyStage& stage, const std::vector<KeyCase>& cases) {
    // The port's current code becomes the baseline, so the first case's first code counts only
    // when it differs from it.
    int last = rt_inp(0x60);
    // Drains anything typed before the cases, so that the first case's typed text holds only its
    // own keys.
    typed_now();
    for (const KeyCase& c : cases) {
        play(stage, c);
        // The 400 ms linger catches codes that come after the expected count, such as a repeat's
        // extra press.
        const std::vector<int> codes = read_port_codes(c.codes.size(), last, std::chrono::milliseconds(400));
        const std::string what(c.what);
        if (codes != c.codes)
            key_probe_fail(what + ": codes " + codes_text(codes) + ", expected " + codes_text(c.codes));
        if (typed_now() != c.typed) key_probe_fail(what + ": typed other characters than one a press");
    }
}
