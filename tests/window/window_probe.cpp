// A small program on the real backend, run under Xvfb. It looks at its own
// window through a second X connection: the title, the size, the pixels of
// presented frames as the X server holds them, full screen, the error box
// (also with a key held on the real keyboard).
// Then it closes its window, which must end it with status 0; any failure
// ends it with 1.
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "key_probe.h"
#include "rt_display.h"
#include "rt_draw.h"
#include "rt_error.h"
#include "rt_image.h"
#include "rt_input.h"
#include "rt_program.h"
#include "x11_test_util.h"

namespace {

using namespace std::chrono_literals;
using x11_test::wait_until;

Display* x = nullptr;
Window window = 0;
int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "window probe: %s\n", what.c_str());
    ++failures;
}

// X errors of the probe's requests count as failures instead of ending
// the program.
int on_x_error(Display*, XErrorEvent* e) {
    char text[128];
    XGetErrorText(x, e->error_code, text, sizeof text);
    fail(std::string("X error: ") + text + " (request " + std::to_string(e->request_code) + ")");
    return 0;
}

bool viewable() { return x11_test::viewable(x, window); }

struct Size {
    int w = 0, h = 0;
};

Size window_size() {
    XWindowAttributes a{};
    XGetWindowAttributes(x, window, &a);
    return {a.width, a.height};
}

std::uint32_t shown_pixel(int px, int py) { return x11_test::shown_pixel(x, window, px, py); }

struct Sample {
    int x, y;
    std::uint32_t rgb;
};

bool samples_shown(const std::vector<Sample>& samples) {
    for (const Sample& s : samples)
        if (shown_pixel(s.x, s.y) != s.rgb) return false;
    return true;
}

void report_samples(const char* what, const std::vector<Sample>& samples) {
    for (const Sample& s : samples) {
        const std::uint32_t got = shown_pixel(s.x, s.y);
        if (got != s.rgb) {
            char line[160];
            std::snprintf(line, sizeof line, "%s: pixel (%d, %d) is %06X, expected %06X", what, s.x, s.y, got, s.rgb);
            fail(line);
        }
    }
}

void expect_shown(const char* what, const std::vector<Sample>& samples) {
    if (!wait_until([&] { return samples_shown(samples); })) report_samples(what, samples);
}

// Four quadrants, a marker square for the frame number in the middle, and
// a fully transparent strip (shown black: nothing lies beneath the screen).
void draw_frame(rt_image screen, std::uint32_t marker) {
    std::uint32_t* pixels = rt_image_pixels(screen);
    rt_set_dest(screen);
    rt_line(0, 0, 479, 269, 0xFFFF0000u, RtLineMode::filled_box);
    rt_line(480, 0, 959, 269, 0xFF00FF00u, RtLineMode::filled_box);
    rt_line(0, 270, 479, 539, 0xFF0000FFu, RtLineMode::filled_box);
    rt_line(480, 270, 959, 539, 0xFF804020u, RtLineMode::filled_box);
    rt_line(460, 250, 499, 289, marker, RtLineMode::filled_box);
    std::fill(pixels + 100 * 960, pixels + 110 * 960, 0x00FFFFFFu);
}

std::vector<Sample> frame_samples(std::uint32_t marker) {
    return {{0, 0, 0xFF0000},       {959, 0, 0x00FF00},       {0, 539, 0x0000FF}, {959, 539, 0x804020},
            {479, 269, marker & 0xFFFFFFu}, {480, 270, marker & 0xFFFFFFu}, {20, 105, 0x000000},
            {459, 249, 0xFF0000},  {500, 290, 0x804020}};
}

void check_window_and_frames(rt_image screen) {
    // Found by a title of its own first, so no other window on the server
    // can be taken for it; then it must take the game's title.
    const std::string own_title = "window probe " + std::to_string(getpid());
    rt_set_title(own_title);
    if ((window = x11_test::wait_for_titled(x, own_title)) == 0)
        return fail("no window titled \"" + own_title + "\"");
    rt_set_title("DEZUZI RAR");
    if (!wait_until([] { return x11_test::find_titled(x, window, "DEZUZI RAR") == window; }))
        fail("the window's title did not become \"DEZUZI RAR\"");
    if (!wait_until(viewable)) return fail("the window is not shown");
    const Size size = window_size();
    if (size.w != 960 || size.h != 540)
        fail("window is " + std::to_string(size.w) + " x " + std::to_string(size.h) + ", not 960 x 540");

    // Before the first rt_display the platform shows the screen by itself.
    rt_set_dest(screen);
    rt_cls(0, 0xFF336699u);
    expect_shown("screen before the first rt_display", {{0, 0, 0x336699}, {959, 539, 0x336699}});

    // Frames presented in a quick row: the newest is the one that stays.
    const std::uint32_t markers[] = {0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu, 0xFFFFFFFFu};
    for (std::uint32_t marker : markers) {
        draw_frame(screen, marker);
        rt_display();
        rt_cls(0, 0);  // the game clears right after presenting
    }
    expect_shown("newest presented frame", frame_samples(markers[3]));
    std::this_thread::sleep_for(100ms);  // and it stays shown
    report_samples("newest frame, later", frame_samples(markers[3]));
}

void check_fullscreen(rt_image screen) {
    rt_set_fullscreen(RtFullscreen::square_pixels, true);
    if (rt_get_fullscreen() != 2) fail("a pending full-screen request does not read back as 2");
    draw_frame(screen, 0xFFFFFFFFu);
    rt_display();
    if (!wait_until([] { return window_size().w == 1280 && window_size().h == 1024; })) {
        const Size s = window_size();
        return fail("full screen: window is " + std::to_string(s.w) + " x " + std::to_string(s.h));
    }
    // 16:9 on a 5:4 screen: 1280 x 720 from row 152, black above and below.
    expect_shown("full screen with square pixels",
                 {{640, 20, 0x000000}, {640, 1000, 0x000000}, {320, 332, 0xFF0000}, {960, 332, 0x00FF00},
                  {320, 692, 0x0000FF}, {960, 692, 0x804020}});

    rt_set_fullscreen(RtFullscreen::off, false);
    if (rt_get_fullscreen() != 0) fail("a pending windowed request does not read back as 0");
    if (!wait_until([] { return window_size().w == 960 && window_size().h == 540; })) {
        const Size s = window_size();
        return fail("back from full screen: window is " + std::to_string(s.w) + " x " + std::to_string(s.h));
    }
    expect_shown("windowed again", frame_samples(0xFFFFFFFFu));
}

bool error_box_shown() {
    // The box's title bar lies above the middle of the window.
    for (int y = 200; y < 270; y += 2)
        if (shown_pixel(480, y) == 0x0054A6) return true;
    return false;
}

// The error box: drawn by the window thread over the last frame while the
// game thread waits; Y lets the game go on.
void check_error_box() {
    bool box_seen = false;
    std::thread answerer([&] {
        box_seen = wait_until(error_box_shown);
        x11_test::send_key(x, window, XK_y);
    });
    rt_error(rt_err_illegal_function_call);  // returns only once answered Yes
    answerer.join();
    if (!box_seen) fail("no error box was drawn");
    expect_shown("frame after the box", frame_samples(0xFFFFFFFFu));
}

// Return held on the real keyboard from before the box opens: its repeats
// are no answer, only a fresh press is.
void check_held_key_and_error_box() {
    if (const std::string missing = prepare_quick_repeat(x, window); !missing.empty()) return fail(missing);
    int last = rt_inp(0x60);
    fake_key(x, XK_Return, true);
    // The press itself must reach the game before the box opens, or it
    // would be a fresh press that answers it.
    if (read_port_codes(1, last, 0ms) != std::vector<int>{28}) {
        fake_key(x, XK_Return, false);
        return fail("held Return: no press came");
    }
    std::atomic<bool> answered{false};
    bool box_seen = false;
    bool waited = false;
    std::thread answerer([&] {
        box_seen = wait_until(error_box_shown);
        std::this_thread::sleep_for(300ms);  // a dozen repeats at the quick rate
        fake_key(x, XK_Return, false);
        waited = !answered && error_box_shown();
        fake_key(x, XK_Return, true);
        fake_key(x, XK_Return, false);
    });
    rt_error(rt_err_illegal_function_call);
    answered = true;
    answerer.join();
    if (!box_seen) return fail("held Return: no error box was drawn");
    if (!waited) fail("held Return: its repeats answered the error box");
}

// Closing the window (as a window manager asks it to) ends the program with
// status 0; the probe would otherwise end with 1 after a while.
[[noreturn]] void close_window() {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window, False, NoEventMask, &e);
    XFlush(x);
    std::this_thread::sleep_for(x11_test::hang_limit);
    std::fputs("window probe: closing the window did not end the program\n", stderr);
    rt_end(1);
}

}  // namespace

// The probe draws its own pictures and needs no data set.
bool game_can_start() { return true; }

void game_main() {
    x = XOpenDisplay(nullptr);
    if (!x) {
        std::fputs("window probe: no X connection\n", stderr);
        rt_end(1);
    }
    XSetErrorHandler(on_x_error);
    const rt_image screen = rt_new_image(960, 540, rt_mode_software);
    rt_screen(screen);
    check_window_and_frames(screen);
    if (window && failures == 0) check_fullscreen(screen);
    if (window && failures == 0) check_error_box();
    if (window && failures == 0) check_held_key_and_error_box();
    std::fprintf(stderr, "window probe: %s\n", failures ? "FAILED" : "ok");
    if (failures || !window) rt_end(1);
    close_window();
}
