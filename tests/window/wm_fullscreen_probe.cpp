// A small program on the real backend under openbox (xvfb_run.sh
// --openbox): full screen as an EWMH window manager keeps it. The manager
// puts the window in full screen or takes it out behind the game's back;
// rt_get_fullscreen must then report what the window shows, the picture
// must be drawn as in the game's own full screen, and every request of the
// 1 key must do what it asks, seen in the window's _NET_WM_STATE and size.
// Also the window's WM_CLASS. Ends with 0, or 1 on any failure (an X error
// among them).
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rt_display.h"
#include "rt_draw.h"
#include "rt_image.h"
#include "rt_program.h"
#include "x11_test_util.h"

namespace {

using x11_test::wait_until;

Display* x = nullptr;
Window window = 0;
int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "wm fullscreen probe: %s\n", what.c_str());
    ++failures;
}

std::vector<std::string> atom_names(Window w, const char* property) {
    std::vector<std::string> names;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, w, XInternAtom(x, property, False), 0, 4096, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(x, reinterpret_cast<const Atom*>(data)[i]);
            if (name) names.emplace_back(name);
            if (name) XFree(name);
        }
    }
    if (data) XFree(data);
    return names;
}

bool holds(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// What the window shows and what the game is told.
struct Seen {
    bool fullscreen = false;  // in _NET_WM_STATE
    int width = 0, height = 0;
    int reported = -1;  // rt_get_fullscreen
};

Seen seen() {
    XWindowAttributes a{};
    XGetWindowAttributes(x, window, &a);
    return {holds(atom_names(window, "_NET_WM_STATE"), "_NET_WM_STATE_FULLSCREEN"), a.width, a.height,
            static_cast<int>(rt_get_fullscreen())};
}

std::string text(const Seen& s) {
    return std::string(s.fullscreen ? "full screen" : "no full screen") + " in _NET_WM_STATE, " +
           std::to_string(s.width) + " x " + std::to_string(s.height) + ", rt_get_fullscreen " +
           std::to_string(s.reported);
}

// Full screen fills the 1280 x 1024 screen; the game's own mode is 2.
// False, with a report, when the window never shows it.
bool expect_window(const std::string& step, bool fullscreen) {
    const auto as_expected = [&] {
        const Seen s = seen();
        return s.fullscreen == fullscreen && s.width == (fullscreen ? 1280 : 960) &&
               s.height == (fullscreen ? 1024 : 540) && s.reported == (fullscreen ? 2 : 0);
    };
    if (wait_until(as_expected)) return true;
    fail(step + ": expected " + (fullscreen ? "full screen" : "windowed") + ", seen " + text(seen()));
    return false;
}

// The shell's 1 key.
void press_1() {
    if (rt_get_fullscreen() > 0) {
        rt_set_fullscreen(RtFullscreen::off, false);
    } else {
        rt_set_fullscreen(RtFullscreen::square_pixels, true);
    }
}

// As a pager, or the player through wmctrl, asks the window manager.
void manager_sets_fullscreen(bool on) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(x, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = on ? 1 : 0;  // add, remove
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", False));
    e.xclient.data.l[3] = 2;  // from a pager
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(x);
}

// Red left of the middle, green right of it, above blue and brown.
void present_quadrants(rt_image screen) {
    rt_set_dest(screen);
    rt_line(0, 0, 479, 269, 0xFFFF0000u, RtLineMode::filled_box);
    rt_line(480, 0, 959, 269, 0xFF00FF00u, RtLineMode::filled_box);
    rt_line(0, 270, 479, 539, 0xFF0000FFu, RtLineMode::filled_box);
    rt_line(480, 270, 959, 539, 0xFF804020u, RtLineMode::filled_box);
    rt_display();
}

bool near(std::uint32_t rgb, std::uint32_t expected) {
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((rgb >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > 8) return false;
    }
    return true;
}

// Square pixels: 1280 x 720 from row 152, black above and below. The
// red-green edge, frame column 480, falls on screen column 640, a frame
// pixel being 4/3 of a screen pixel. Smoothed, the centre of column 639
// lies 1/8 of a frame pixel left of the edge: 7/8 red and 1/8 green;
// column 640 the other way round. Without smoothing both are pure.
void expect_smoothed_square_pixels() {
    struct Sample {
        int x, y;
        std::uint32_t rgb;
    };
    const std::vector<Sample> samples = {{640, 20, 0x000000},  {640, 1000, 0x000000}, {320, 332, 0xFF0000},
                                         {960, 332, 0x00FF00}, {639, 332, 0xDF2000},  {640, 332, 0x20DF00}};
    const auto shown = [&] {
        return std::all_of(samples.begin(), samples.end(),
                           [](const Sample& s) { return near(x11_test::shown_pixel(x, window, s.x, s.y), s.rgb); });
    };
    if (wait_until(shown)) return;
    for (const Sample& s : samples) {
        const std::uint32_t got = x11_test::shown_pixel(x, window, s.x, s.y);
        if (near(got, s.rgb)) continue;
        char line[128];
        std::snprintf(line, sizeof line, "the manager's full screen: pixel (%d, %d) is %06X, expected about %06X",
                      s.x, s.y, got, s.rgb);
        fail(line);
    }
}

void check_class() {
    XClassHint hint{};
    if (!XGetClassHint(x, window, &hint)) return fail("the window has no WM_CLASS");
    const std::string instance = hint.res_name ? hint.res_name : "";
    const std::string class_name = hint.res_class ? hint.res_class : "";
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    if (instance != "dezuzirar" || class_name != "DezuziRar")
        fail("WM_CLASS is \"" + instance + "\", \"" + class_name + "\", not \"dezuzirar\", \"DezuziRar\"");
}

// Each step waits for the one before it to show, so the first step that
// goes wrong ends the check.
void check_fullscreen() {
    // Asked for at once, as a start with the saved flag 1 does.
    if (!expect_window("full screen asked at the start", true)) return;
    manager_sets_fullscreen(false);
    if (!expect_window("the manager takes the game's full screen out", false)) return;
    press_1();
    if (!expect_window("1 after the manager took it out", true)) return;
    press_1();
    if (!expect_window("1 again", false)) return;
    manager_sets_fullscreen(true);
    if (!expect_window("the manager puts the window in full screen", true)) return;
    expect_smoothed_square_pixels();
    const bool after_each_press[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        press_1();
        const std::string step = "press " + std::to_string(i + 1) + " of 1 after the manager's full screen";
        if (!expect_window(step, after_each_press[i])) return;
    }
}

}  // namespace

// The window must open under the window manager: wait for it first.
bool game_can_start() {
    x = XOpenDisplay(nullptr);
    if (!x) {
        std::fputs("wm fullscreen probe: no X connection\n", stderr);
        return false;
    }
    const auto manager_up = [] {
        return holds(atom_names(DefaultRootWindow(x), "_NET_SUPPORTED"), "_NET_WM_STATE_FULLSCREEN");
    };
    if (wait_until(manager_up)) return true;
    std::fputs("wm fullscreen probe: no window manager that does full screen\n", stderr);
    return false;
}

void game_main() {
    rt_set_fullscreen(RtFullscreen::square_pixels, true);
    const rt_image screen = rt_new_image(960, 540, rt_mode_software);
    rt_screen(screen);
    present_quadrants(screen);
    const std::string title = "wm fullscreen probe " + std::to_string(getpid());
    rt_set_title(title);
    if ((window = x11_test::wait_for_titled(x, title)) == 0) fail("no window titled \"" + title + "\"");
    if (window) check_class();
    if (window) check_fullscreen();
    std::fprintf(stderr, "wm fullscreen probe: %s\n", failures ? "FAILED" : "ok");
    rt_end(failures ? 1 : 0);
}
