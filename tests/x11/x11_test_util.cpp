/*
 * Polls, searches and process control behind the window tests, all through plain Xlib and POSIX
 * calls. wait_until is the one polling loop: wait_for_titled and wait_for_picture both build on
 * it, and find_titled walks the window tree depth first. A Child's pid, ended and status are
 * shared state: start_child fills them, wait_for_exit updates them once the child is reaped, and
 * stop_child and wait_for_child_window read them. run_in_data_folder calls the rest in order: it
 * makes the folder, fills it with data, opens a display that ignores errors, starts the child,
 * runs the check, kills the child and removes the folder.
 */
#include "x11_test_util.h"

#include <X11/Xutil.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace x11_test {

using namespace std::chrono_literals;

bool wait_until(const std::function<bool()>& ok, std::chrono::milliseconds limit, std::chrono::milliseconds step) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ok()) return true;
        std::this_thread::sleep_for(step);
    }
    // A condition that came true during the last sleep still counts; with a zero limit this is the
    // only call to ok.
    return ok();
}

Window find_titled(Display* x, Window w, const std::string& title) {
    char* name = nullptr;
    // Windows without a WM_NAME fail here and are only searched through, as the root and window
    // manager frames usually are.
    if (XFetchName(x, w, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // A window destroyed mid-search makes XQueryTree fail, and its subtree then counts as no
    // match.
    if (!XQueryTree(x, w, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) found = find_titled(x, children[i], title);
    if (children) XFree(children);
    return found;
}

Window wait_for_titled(Display* x, const std::string& title, std::chrono::milliseconds limit,
                       std::chrono::milliseconds step) {
    Window found = 0;
    // found keeps the last search's result, so it stays 0 when the limit passes without a match.
    wait_until([&] { return (found = find_titled(x, DefaultRootWindow(x), title)) != 0; }, limit, step);
    return found;
}

bool viewable(Display* x, Window w) {
    XWindowAttributes a{};
    return XGetWindowAttributes(x, w, &a) && a.map_state == IsViewable;
}

// Installing any handler replaces Xlib's default one, which would end the process; the return
// value is ignored.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

void send_key_event(Display* x, Window w, KeySym sym, bool down, unsigned state) {
    XKeyEvent e{};
    e.display = x;
    e.window = w;
    e.root = DefaultRootWindow(x);
    e.subwindow = None;
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(x, sym);
    e.state = state;
    e.type = down ? KeyPress : KeyRelease;
    XSendEvent(x, w, True, down ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
    XFlush(x);
}

void send_key(Display* x, Window w, KeySym sym, std::chrono::milliseconds hold) {
    send_key_event(x, w, sym, true);
    if (hold > 0ms) std::this_thread::sleep_for(hold);
    send_key_event(x, w, sym, false);
}

std::uint32_t shown_pixel(Display* x, Window w, int px, int py) {
    XImage* image = XGetImage(x, w, px, py, 1, 1, AllPlanes, ZPixmap);
    // This cannot collide with a real pixel, because the mask below clears the top byte of every
    // value read.
    if (!image) return 0xFFFFFFFFu;
    const std::uint32_t v = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
    XDestroyImage(image);
    return v;
}

std::vector<std::uint32_t> grab_rgb(Display* x, Window w, int width, int height) {
    std::vector<std::uint32_t> rgb;
    XImage* image = XGetImage(x, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                              ZPixmap);
    if (!image) return rgb;
    // Row-major order, index y * width + px, computed in size_t so large grabs do not overflow
    // int.
    rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int px = 0; px < width; ++px)
            rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)] =
                static_cast<std::uint32_t>(XGetPixel(image, px, y)) & 0xFFFFFFu;
    XDestroyImage(image);
    return rgb;
}

std::vector<std::uint32_t> settled_grab(Display* x, Window w, int width, int height, std::chrono::milliseconds pause,
                                        int tries) {
    std::vector<std::uint32_t> last;
    for (int i = 0; i < tries; ++i) {
        std::this_thread::sleep_for(pause);
        std::vector<std::uint32_t> now = grab_rgb(x, w, width, height);
        // last starts empty and an empty grab never matches, so the loop needs two equal non-empty
        // grabs in a row; grabs A, B, B stop at the third and return B.
        if (!now.empty() && now == last) break;
        last = std::move(now);
    }
    return last;
}

Picture wait_for_picture(Display* x, Window w, int width, int height, const std::function<bool(const Picture&)>& seen,
                         std::chrono::milliseconds limit, std::chrono::milliseconds step) {
    Picture shot;
    const bool held = wait_until(
        [&] {
            shot = grab_rgb(x, w, width, height);
            return !shot.empty() && seen(shot);
        },
        limit, step);
    // shot holds the last failed grab when the limit passes, so it is dropped here.
    return held ? shot : Picture{};
}

Child start_child(const std::string& program, const fs::path& folder, const fs::path& log) {
    const pid_t pid = fork();
    // A child that could not be started counts as one that could not run
    // its program; its pid must never reach waitpid or kill as -1.
    if (pid < 0) return Child{pid, true, 127};
    // In the parent; everything below runs only in the child.
    if (pid != 0) return Child{pid};
    // _exit skips atexit handlers and the flushing of stdio buffers copied from the parent.
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (!std::freopen(log.c_str(), "w", stderr)) _exit(126);
    // execl returns only when it failed.
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

bool wait_for_exit(Child& child, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!child.ended) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child runs, and a failing call also keeps
        // polling until the limit.
        if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
            child.ended = true;
            // Any signal maps to 128, whichever one it was.
            child.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        } else if (std::chrono::steady_clock::now() >= end) {
            return false;
        } else {
            std::this_thread::sleep_for(50ms);
        }
    }
    return true;
}

void stop_child(Child& child) {
    if (wait_for_exit(child, 0ms)) return;
    kill(child.pid, SIGKILL);
    // The blocking waitpid reaps the killed child so it does not stay a zombie.
    waitpid(child.pid, nullptr, 0);
    child.ended = true;
    child.status = 128;
}

Window wait_for_child_window(Display* x, Child& child, const std::string& title, std::chrono::milliseconds limit) {
    Window window = 0;
    // Each round spends about 50 ms in wait_for_exit, so waited tracks the time that has passed.
    for (auto waited = 0ms; waited < limit && window == 0; waited += 50ms) {
        // The child ended first; the caller tells this case apart from a timeout by child.ended.
        if (wait_for_exit(child, 50ms)) return 0;
        window = find_titled(x, DefaultRootWindow(x), title);
    }
    return window;
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path make_temp_folder(const std::string& name) {
    std::string pattern = "/tmp/dezuzi_" + name + "_XXXXXX";
    // mkdtemp writes the random suffix into pattern itself.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

bool make_data(const std::string& tool, const fs::path& data) {
    // The quotes keep each path as one shell argument, even when it contains spaces.
    const std::string command = "'" + tool + "' '" + data.string() + "'";
    // std::system returns the wait status, which is 0 only when the tool exited with 0.
    return std::system(command.c_str()) == 0;
}

int fail(const char* who, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", who, what.c_str());
    return 1;
}

int run_in_data_folder(const char* who, const std::string& folder_name, const std::string& make_data_tool,
                       const std::string& program, const ChildCheck& check) {
    const fs::path folder = make_temp_folder(folder_name);
    if (folder.empty()) return fail(who, "cannot make a temporary folder");
    const fs::path log = folder / "stderr.txt";
    int result = 0;
    if (!make_data(make_data_tool, folder / "data")) {
        result = fail(who, "make_data failed");
    } else if (Display* x = XOpenDisplay(nullptr); x == nullptr) {
        result = fail(who, "no X display");
    } else {
        // Set before the child starts, so requests to its vanishing window cannot end the runner.
        XSetErrorHandler(ignore_x_error);
        // Absolute, because the child changes into the data folder before it calls execl.
        Child child = start_child(fs::absolute(program).string(), folder / "data", log);
        result = check(x, child, log);
        stop_child(child);
        XCloseDisplay(x);
    }
    // The error_code overload keeps a failed removal from throwing and leaves result unchanged.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}

}  // namespace x11_test
