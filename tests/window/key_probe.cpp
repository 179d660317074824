/*
 * Runs a key probe and gives it what it needs to send keys to its own window and read the results.
 * run_key_probe opens an X connection, finds the probe's window by a title holding the process id,
 * and can set up quick auto-repeat. It then hands the connection and window to the check and ends
 * the program with the count of failures that key_probe_fail gathered. read_port_codes, fake_key
 * and typed_now are the pieces the checks use to send keys and read the port and typed text.
 */
#include "key_probe.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "rt_display.h"
#include "rt_input.h"
#include "rt_program.h"
#include "x11_test_util.h"

namespace {

// Shared by run_key_probe, which sets `who` and reads `failures` at the end, and key_probe_fail,
// which adds to the count.
struct Run {
    std::string who;
    int failures = 0;
};

Run run;

// Finds the probe's window through `x` once the X server shows it; 0 when
// it never does.
Window show_probe_window(Display* x) {
    // The process id in the title keeps any other window on the server from being taken for this
    // one.
    const std::string title = run.who + " " + std::to_string(getpid());
    rt_set_title(title);
    const auto step = std::chrono::milliseconds(10);
    const Window window = x11_test::wait_for_titled(x, title, x11_test::hang_limit, step);
    if (window == 0) {
        key_probe_fail("no window titled \"" + title + "\"");
    } else if (!x11_test::wait_until([&] { return x11_test::viewable(x, window); }, x11_test::hang_limit, step)) {
        key_probe_fail("the window is not shown");
        return 0;
    }
    // When no window is found, `window` is 0 here as well, so the caller skips the check.
    return window;
}

}  // namespace

void run_key_probe(const std::string& who, bool quick_repeat, const std::function<void(Display*, Window)>& check) {
    run.who = who;
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) {
        key_probe_fail("no X connection");
    } else if (const Window window = show_probe_window(x); window != 0) {
        const std::string missing = quick_repeat ? prepare_quick_repeat(x, window) : std::string();
        if (missing.empty()) {
            check(x, window);
        } else {
            key_probe_fail(missing);
        }
    }
    std::fprintf(stderr, "%s: %s\n", who.c_str(), run.failures ? "FAILED" : "ok");
    rt_end(run.failures ? 1 : 0);
}

void key_probe_fail(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", run.who.c_str(), what.c_str());
    ++run.failures;
}

std::vector<int> read_port_codes(std::size_t expected, int& last, std::chrono::milliseconds linger) {
    std::vector<int> codes;
    const auto read_new = [&] {
        // Reads until the port repeats the last code; for example, with last 31 a reading of 159
        // is kept and becomes `last`, and a second reading of 159 stops the loop.
        for (int code = rt_inp(0x60); code != last; code = rt_inp(0x60)) codes.push_back(last = code);
        return codes.size() >= expected;
    };
    // The result of the wait is ignored: a timeout just leaves fewer codes, which the caller's
    // comparison reports.
    x11_test::wait_until(read_new, x11_test::hang_limit, std::chrono::milliseconds(5));
    std::this_thread::sleep_for(linger);
    read_new();
    return codes;
}

std::string codes_text(const std::vector<int>& codes) {
    std::string s;
    for (int c : codes) s += (s.empty() ? "" : " ") + std::to_string(c);
    return s;
}

std::string prepare_quick_repeat(Display* x, Window window) {
    int event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion, opcode = 0;
    if (!XTestQueryExtension(x, &event, &error, &major, &minor)) return "the X server has no XTEST";
    if (!XkbQueryExtension(x, &opcode, &event, &error, &major, &minor)) return "the X server has no XKB";
    XAutoRepeatOn(x);
    // A first repeat after 150 ms, then one every 25 ms.
    if (!XkbSetAutoRepeatRate(x, XkbUseCoreKbd, 150, 25)) return "could not set the repeat rate";
    // The focus is put on the probe's window so that the XTEST keys reach it.
    XSetInputFocus(x, window, RevertToPointerRoot, CurrentTime);
    XSync(x, False);
    return {};
}

void fake_key(Display* x, KeySym sym, bool down) {
    // The keysym is mapped to a keycode of the server's current keymap, since XTEST sends key
    // positions.
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, sym), down ? True : False, CurrentTime);
    XFlush(x);
}

std::string typed_now() {
    std::string typed;
    for (std::string t = rt_inkey(); !t.empty(); t = rt_inkey()) typed += t;
    return typed;
}

