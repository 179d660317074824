#include "key_probe.h"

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
