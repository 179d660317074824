// Runs the title-menu probe on a virtual X server in a fresh stand-in data
// folder, grabs its window and checks that the three kana labels show in
// the stand-in font: text-coloured pixels in each label's area (the first
// label, selected, in its pulsing colour; the other two in RGB(120, 140,
// 160)) and none of either colour in an area beside them. Esc then ends it.
//
//   title_labels_run <make_data> <title_menu_probe>      (under xvfb-run)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* game_title = "DEZUZI RAR";
constexpr int enough_pixels = 40;  // a 50-pixel kana has hundreds

int fail(const std::string& what) {
    std::fprintf(stderr, "title_labels_run: %s\n", what.c_str());
    return 1;
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Window find_titled(Display* x, Window w) {
    char* name = nullptr;
    if (XFetchName(x, w, &name) && name) {
        const bool match = std::strcmp(name, game_title) == 0;
        XFree(name);
        if (match) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, w, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) found = find_titled(x, children[i]);
    if (children) XFree(children);
    return found;
}

int ignore_x_error(Display*, XErrorEvent*) { return 0; }

void send_escape(Display* x, Window window) {
    XKeyEvent e{};
    e.display = x;
    e.window = window;
    e.root = DefaultRootWindow(x);
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(x, XK_Escape);
    e.type = KeyPress;
    XSendEvent(x, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&e));
    XFlush(x);
    std::this_thread::sleep_for(100ms);
    e.type = KeyRelease;
    XSendEvent(x, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
    XFlush(x);
}

struct Probe {
    pid_t pid = -1;
    bool ended = false;
    int status = 0;
};

Probe start_probe(const std::string& program, const fs::path& folder, const fs::path& log) {
    const pid_t pid = fork();
    if (pid != 0) return Probe{pid};
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (!std::freopen(log.c_str(), "w", stderr)) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

bool wait_for_exit(Probe& p, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!p.ended) {
        int status = 0;
        if (waitpid(p.pid, &status, WNOHANG) == p.pid) {
            p.ended = true;
            p.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        } else if (std::chrono::steady_clock::now() >= end) {
            return false;
        } else {
            std::this_thread::sleep_for(50ms);
        }
    }
    return true;
}

struct Area {
    const char* name;
    int left, top, right, bottom;  // window pixels, inclusive
};

// Each label from its top-left corner: seven (or five) 50-pixel kana and
// the line's height.
constexpr Area label_areas[] = {
    {"label 1", 330, 300, 700, 365},
    {"label 2", 370, 375, 640, 440},
    {"label 3", 300, 450, 670, 515},
};
constexpr Area beside_labels = {"beside the labels", 760, 300, 950, 515};

bool near(int value, int want) { return value >= want - 6 && value <= want + 6; }

bool plain_label_colour(int r, int g, int b) { return near(r, 120) && near(g, 140) && near(b, 160); }

// RGB(r, r + 20, 200) with r swinging between 20 and 220.
bool pulse_colour(int r, int g, int b) { return near(b, 200) && near(g - r, 20) && r >= 14 && r <= 226; }

struct Counts {
    int plain = 0, pulse = 0;
};

Counts count_colours(XImage* shot, const Area& a) {
    Counts c;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x) {
            const unsigned long p = XGetPixel(shot, x, y);
            const int r = static_cast<int>(p >> 16 & 255), g = static_cast<int>(p >> 8 & 255),
                      b = static_cast<int>(p & 255);
            c.plain += plain_label_colour(r, g, b);
            c.pulse += pulse_colour(r, g, b);
        }
    return c;
}

std::string describe(const Area& a, const Counts& c) {
    return std::string(a.name) + ": " + std::to_string(c.plain) + " plain, " + std::to_string(c.pulse) + " pulsing";
}

int check_labels(Display* x, Window window) {
    XImage* shot = XGetImage(x, window, 0, 0, 960, 540, AllPlanes, ZPixmap);
    if (shot == nullptr) return fail("could not grab the window");
    const Counts first = count_colours(shot, label_areas[0]);
    const Counts second = count_colours(shot, label_areas[1]);
    const Counts third = count_colours(shot, label_areas[2]);
    const Counts beside = count_colours(shot, beside_labels);
    XDestroyImage(shot);
    const std::string seen = describe(label_areas[0], first) + "; " + describe(label_areas[1], second) + "; " +
                             describe(label_areas[2], third) + "; " + describe(beside_labels, beside);
    if (first.pulse < enough_pixels || second.plain < enough_pixels || third.plain < enough_pixels ||
        beside.plain + beside.pulse > 0) {
        return fail("the title labels do not show as expected (" + seen + ")");
    }
    std::printf("title labels seen: %s\n", seen.c_str());
    return 0;
}

int check_probe(Display* x, Probe& probe, const fs::path& log) {
    Window window = 0;
    for (int i = 0; i < 200 && window == 0; ++i) {
        if (wait_for_exit(probe, 50ms)) return fail("the probe ended before its window showed:\n" + read_text(log));
        window = find_titled(x, DefaultRootWindow(x));
    }
    if (window == 0) return fail("no window titled \"DEZUZI RAR\" within 10 s");
    std::this_thread::sleep_for(2000ms);  // start-up done, title frames shown
    const std::string errors = read_text(log);
    if (errors.find("Error #") != std::string::npos) return fail("the probe reported an error:\n" + errors);
    const int result = check_labels(x, window);
    send_escape(x, window);
    if (!wait_for_exit(probe, 10s)) return fail("Esc on the title did not end the probe within 10 s");
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: title_labels_run <make_data> <title_menu_probe>");
    char pattern[] = "/tmp/dezuzi_title_labels_XXXXXX";
    if (!mkdtemp(pattern)) return fail("cannot make a temporary folder");
    const fs::path folder = pattern;
    const fs::path log = folder / "stderr.txt";
    const std::string make = std::string("'") + argv[1] + "' '" + (folder / "data").string() + "'";
    int result = 0;
    if (std::system(make.c_str()) != 0) {
        result = fail("make_data failed");
    } else if (Display* x = XOpenDisplay(nullptr); x == nullptr) {
        result = fail("no X display");
    } else {
        XSetErrorHandler(ignore_x_error);
        Probe probe = start_probe(fs::absolute(argv[2]).string(), folder / "data", log);
        result = check_probe(x, probe, log);
        if (!wait_for_exit(probe, 0ms)) {
            kill(probe.pid, SIGKILL);
            waitpid(probe.pid, nullptr, 0);
        }
        XCloseDisplay(x);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}
