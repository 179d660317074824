#pragma once
// Window changes asked for by other threads (title, full screen, pointer),
// carried out by the window thread at its next tick.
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

// The full-screen state the window shows (or is about to show).
FullscreenState current_fullscreen();
