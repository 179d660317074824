#pragma once
// X11 and process scaffolding shared by the programs that look at real
// windows under Xvfb: finding a window by its title, sending it keys,
// reading back what the X server shows, and running a program in a fresh
// stand-in data folder with a time limit. Plain Xlib and POSIX; nothing
// here knows the game.
#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace x11_test {

namespace fs = std::filesystem;

// How long a test waits for what it expects of a program or its window
// before it calls the program hung. Every wait ends as soon as what it
// waits for is there, so only a hung program meets the limit: a loaded
// machine, whose threads may stall for seconds, makes the tests slower,
// never failed.
constexpr std::chrono::milliseconds hang_limit{60'000};

// Asks `ok` every `step` until it holds or `limit` has passed, then once
// more; true when it held.
bool wait_until(const std::function<bool()>& ok, std::chrono::milliseconds limit = hang_limit,
                std::chrono::milliseconds step = std::chrono::milliseconds(20));

// `w` or the first window below it named `title`; 0 when there is none.
Window find_titled(Display* x, Window w, const std::string& title);

// A window anywhere on the server named `title`, waited for up to `limit`;
// 0 when none showed.
Window wait_for_titled(Display* x, const std::string& title, std::chrono::milliseconds limit = hang_limit,
                       std::chrono::milliseconds step = std::chrono::milliseconds(20));

bool viewable(Display* x, Window w);

// An X error handler for runners whose program may close its window at any
// moment: requests to a window gone by then are no failure.
int ignore_x_error(Display*, XErrorEvent*);

// One key event as the X server would deliver it, with `state` the
// modifiers held (ShiftMask...).
void send_key_event(Display* x, Window w, KeySym sym, bool down, unsigned state = 0);

// Press and release, `hold` apart.
void send_key(Display* x, Window w, KeySym sym, std::chrono::milliseconds hold = std::chrono::milliseconds(0));

// The pixel the X server shows at (px, py) of `w` as 0xRRGGBB;
// 0xFFFFFFFF when it cannot be read.
std::uint32_t shown_pixel(Display* x, Window w, int px, int py);

// The top-left width x height pixels of `w` as 0xRRGGBB, row by row;
// empty when they cannot be read.
std::vector<std::uint32_t> grab_rgb(Display* x, Window w, int width, int height);

// grab_rgb once the X server's picture has stopped changing: `pause`
// between grabs until two in a row agree, at most `tries` grabs (then the
// last one). A window slow to draw shows its previous picture twice, so
// this alone does not tell that a new frame is shown.
std::vector<std::uint32_t> settled_grab(Display* x, Window w, int width, int height, std::chrono::milliseconds pause,
                                        int tries);

using Picture = std::vector<std::uint32_t>;

// Grabs `w` every `step` until `seen` holds for the grab, up to `limit`;
// that grab, or empty when it never held.
Picture wait_for_picture(Display* x, Window w, int width, int height, const std::function<bool(const Picture&)>& seen,
                         std::chrono::milliseconds limit = hang_limit,
                         std::chrono::milliseconds step = std::chrono::milliseconds(100));

// ----------------------------------------------------------- processes

struct Child {
    pid_t pid = -1;
    bool ended = false;
    int status = 0;  // exit status once ended; 128 when ended by a signal
};

// Starts `program` in `folder` with its stderr going to `log`. A program
// that cannot be started ends with 126 or 127 (127 also when no process
// could be made).
Child start_child(const std::string& program, const fs::path& folder, const fs::path& log);

// True once the child has ended, waiting up to `limit`.
bool wait_for_exit(Child& child, std::chrono::milliseconds limit = hang_limit);

// Kills the child if it still runs, and reaps it.
void stop_child(Child& child);

// A window named `title` shown while the child runs, looked for every 50 ms
// up to `limit`; 0 when none showed or the child ended first (child.ended).
Window wait_for_child_window(Display* x, Child& child, const std::string& title,
                             std::chrono::milliseconds limit = hang_limit);

// ------------------------------------------------------------- folders

std::string read_text(const fs::path& path);

// A new folder /tmp/dezuzi_<name>_XXXXXX; empty when it cannot be made.
fs::path make_temp_folder(const std::string& name);

// Runs the stand-in data tool to fill `data`; true when it succeeded.
bool make_data(const std::string& tool, const fs::path& data);

// Prints "<who>: <what>" on stderr; returns 1, the failing status.
int fail(const char* who, const std::string& what);

using ChildCheck = std::function<int(Display* x, Child& child, const fs::path& log)>;

// The runners' frame: `program` started in a fresh stand-in data folder
// made by `make_data_tool`, its stderr in a log beside the data, `check`
// looking at it through an X connection that ignores errors. The program is
// killed if it still runs afterwards and the folder removed. Returns what
// `check` returns, or 1 with a report naming `who`.
int run_in_data_folder(const char* who, const std::string& folder_name, const std::string& make_data_tool,
                       const std::string& program, const ChildCheck& check);

}  // namespace x11_test
