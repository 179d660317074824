#pragma once
// Window changes asked for by other threads (title, full screen, pointer),
// carried out by the window thread at its next tick; and the full-screen
// state that the window really has, which a window manager may change.
#include <cstdint>
#include <optional>
#include <string>

struct FullscreenState {
    std::int32_t mode = 0;  // 0 off, 1 stretch, 2 square pixels
    bool smooth = false;
};

struct WindowChanges {
    std::optional<std::string> title;
    std::optional<FullscreenState> fullscreen;
    bool hide_mouse = false;
};

// Window thread: the changes asked for since the last call; a full-screen
// request taken here becomes the current state.
WindowChanges take_window_changes();

// Window thread: whether the window manager shows the window in full
// screen, read from the window. The current state follows it: full screen
// put on by the manager is shown as the game's own (square pixels,
// smooth); full screen that was on already keeps its mode.
void follow_window_fullscreen(bool shown);

// The full-screen state the window shows (or is about to show).
FullscreenState current_fullscreen();
