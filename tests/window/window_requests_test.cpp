// The full-screen state that rt_get_fullscreen reports and the window is
// drawn with, when a window manager changes it behind the game's back. No
// window: the steps are the calls the game thread and the window thread
// make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend.h"
#include "window_requests.h"

namespace {

enum class Step {
    ask_on,     // the game asks for square pixels, smooth (its 1 key)
    ask_off,    // the game asks for windowed
    ask_stretch,
    press_1,    // the shell's 1 key: off when the reported mode is above 0
    take,       // the window thread's tick takes the requests
    shows_on,   // the window thread reads full screen off the window
    shows_off,  // ... and windowed
};

void run(Step step) {
    switch (step) {
        case Step::ask_on: return backend_request_fullscreen(2, true);
        case Step::ask_off: return backend_request_fullscreen(0, false);
        case Step::ask_stretch: return backend_request_fullscreen(1, false);
        case Step::press_1:
            return backend_get_fullscreen() > 0 ? backend_request_fullscreen(0, false)
                                                : backend_request_fullscreen(2, true);
        case Step::take: take_window_changes(); return;
        case Step::shows_on: return follow_window_fullscreen(true);
        case Step::shows_off: return follow_window_fullscreen(false);
    }
}

// Windowed, nothing pending.
void start_windowed() {
    for (Step s : {Step::ask_off, Step::take, Step::shows_off}) run(s);
}

struct Case {
    std::string name;
    std::vector<Step> steps;
    int reported;  // rt_get_fullscreen afterwards
    bool smooth;   // how the window draws once the requests are taken
};

using enum Step;

const std::vector<Case> cases = {
    {"the manager's full screen is the game's own", {shows_on}, 2, true},
    {"the manager takes out the game's full screen", {ask_on, take, shows_on, shows_off}, 0, false},
    {"three presses after the manager's full screen",
     {shows_on, press_1, take, shows_off, press_1, take, shows_on, press_1, take, shows_off},
     0,
     false},
    {"the reverse trip: the game's, taken out, then 1",
     {ask_on, take, shows_on, shows_off, press_1, take, shows_on},
     2,
     true},
    {"a pending request answers first", {shows_on, ask_off, shows_on}, 0, false},
    {"the game's stretch stays stretch in the manager's", {ask_stretch, take, shows_on}, 1, false},
};

TEST(WindowFullscreen, FollowsTheWindowManagerAndTheGamesRequests) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_windowed();
        for (Step s : c.steps) run(s);
        EXPECT_EQ(backend_get_fullscreen(), c.reported);
        take_window_changes();
        EXPECT_EQ(current_fullscreen().mode, c.reported);
        EXPECT_EQ(current_fullscreen().smooth, c.smooth);
    }
}

}  // namespace
