#include "key_probe.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "rt_display.h"
#include "rt_input.h"
#include "x11_test_util.h"

std::vector<int> read_port_codes(std::size_t expected, int& last, std::chrono::milliseconds linger) {
    std::vector<int> codes;
    const auto read_new = [&] {
        for (int code = rt_inp(0x60); code != last; code = rt_inp(0x60)) codes.push_back(last = code);
        return codes.size() >= expected;
    };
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

std::vector<std::string> port_differences(const std::string& what, const std::vector<int>& codes,
                                          const std::string& typed, int& last) {
    std::vector<std::string> differences;
    const std::vector<int> got = read_port_codes(codes.size(), last, std::chrono::milliseconds(400));
    if (got != codes) differences.push_back(what + ": codes " + codes_text(got) + ", expected " + codes_text(codes));
    if (typed_now() != typed) differences.push_back(what + ": typed other characters than one a press");
    return differences;
}

std::string prepare_quick_repeat(Display* x, Window window) {
    int event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion, opcode = 0;
    if (!XTestQueryExtension(x, &event, &error, &major, &minor)) return "the X server has no XTEST";
    if (!XkbQueryExtension(x, &opcode, &event, &error, &major, &minor)) return "the X server has no XKB";
    XAutoRepeatOn(x);
    if (!XkbSetAutoRepeatRate(x, XkbUseCoreKbd, 150, 25)) return "could not set the repeat rate";
    XSetInputFocus(x, window, RevertToPointerRoot, CurrentTime);
    XSync(x, False);
    return {};
}

void fake_key(Display* x, KeySym sym, bool down) {
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, sym), down ? True : False, CurrentTime);
    XFlush(x);
}

std::string typed_now() {
    std::string typed;
    for (std::string t = rt_inkey(); !t.empty(); t = rt_inkey()) typed += t;
    return typed;
}

Window show_probe_window(Display* x, const std::string& who) {
    const std::string title = who + " " + std::to_string(getpid());
    rt_set_title(title);
    const auto step = std::chrono::milliseconds(10);
    const Window window = x11_test::wait_for_titled(x, title, x11_test::hang_limit, step);
    if (window == 0) {
        std::fprintf(stderr, "%s: no window titled \"%s\"\n", who.c_str(), title.c_str());
    } else if (!x11_test::wait_until([&] { return x11_test::viewable(x, window); }, x11_test::hang_limit, step)) {
        std::fprintf(stderr, "%s: the window is not shown\n", who.c_str());
        return 0;
    }
    return window;
}
