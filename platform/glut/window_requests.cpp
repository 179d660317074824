// Requests to the window thread, and the backend calls that make them.
#include "window_requests.h"

#include <mutex>

#include "backend.h"

namespace {

// What the 1 key asks for.
constexpr FullscreenState games_own_fullscreen{2, true};

// Shared by the window thread and the game's threads, so every access takes the lock; `pending`
// gathers requests until the next take, and `current` is what the window shows.
struct Requests {
    std::mutex lock;
    WindowChanges pending;
    FullscreenState current;
};

Requests requests;

}  // namespace

WindowChanges take_window_changes() {
    std::lock_guard hold(requests.lock);
    WindowChanges taken = std::move(requests.pending);
    // A moved-from optional is left engaged, so pending is reset outright; otherwise an old title
    // or full-screen request would be applied again next tick.
    requests.pending = WindowChanges{};
    if (taken.fullscreen) requests.current = *taken.fullscreen;
    return taken;
}

void follow_window_fullscreen(bool shown) {
    std::lock_guard hold(requests.lock);
    // Only an on/off change moves the state: mode 1 shown, then reported full screen, stays mode
    // 1.
    if (shown == (requests.current.mode > 0)) return;
    requests.current = shown ? games_own_fullscreen : FullscreenState{};
}

FullscreenState current_fullscreen() {
    std::lock_guard hold(requests.lock);
    return requests.current;
}

void backend_set_title(std::string_view title) {
    std::lock_guard hold(requests.lock);
    requests.pending.title = std::string(title);
}

void backend_request_fullscreen(std::int32_t mode, bool smooth) {
    std::lock_guard hold(requests.lock);
    requests.pending.fullscreen = FullscreenState{mode, smooth};
}

std::int32_t backend_get_fullscreen() {
    std::lock_guard hold(requests.lock);
    // A request not yet taken wins, so asking for mode 1 and reading back gives 1 before the next
    // tick.
    return requests.pending.fullscreen ? requests.pending.fullscreen->mode : requests.current.mode;
}

void backend_hide_mouse() {
    std::lock_guard hold(requests.lock);
    requests.pending.hide_mouse = true;
}
