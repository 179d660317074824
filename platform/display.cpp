// The display: screen choice, presentation and window requests, handed to
// the backend.
#include <atomic>
#include <mutex>

#include "backend.h"
#include "hw_queue.h"
#include "image_store.h"
#include "rt_display.h"

namespace {

// Until the game presents a frame itself, the service thread shows the
// screen image every tick. It reads the pixels through the pointer taken
// here on the game thread: the image store keeps an image where it is, and
// the screen image cannot be freed while it is the screen.
struct AutoDisplay {
    std::mutex lock;
    std::atomic<bool> on{true};
    const std::uint32_t* pixels = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

AutoDisplay auto_display;
RtDisplayOrder display_order = RtDisplayOrder::hardware_then_software;

}  // namespace

void rt_screen(rt_image image, rt_where where) {
    const RtImage* screen = rt_image_checked(image, where);
    if (screen == nullptr) return;
    std::lock_guard hold(auto_display.lock);
    rt_image_set_screen(image);
    auto_display.pixels = screen->pixels.data();
    auto_display.width = screen->width;
    auto_display.height = screen->height;
}

rt_image rt_screen_image() { return rt_image_screen(); }

void rt_display() {
    if (auto_display.on.load(std::memory_order_relaxed)) {
        // The first call: from now on only the game presents.
        std::lock_guard hold(auto_display.lock);
        auto_display.on = false;
    }
    const RtImage* screen = rt_image_lookup(rt_image_screen());
    if (screen == nullptr) return;
    hw_frame_done();
    backend_present(screen->pixels.data(), screen->width, screen->height);
}

void rt_display_service_tick() {
    if (!auto_display.on.load(std::memory_order_relaxed)) return;
    std::lock_guard hold(auto_display.lock);
    if (!auto_display.on || auto_display.pixels == nullptr) return;
    backend_present(auto_display.pixels, auto_display.width, auto_display.height);
}

void rt_display_reset() {
    std::lock_guard hold(auto_display.lock);
    auto_display.on = true;
    auto_display.pixels = nullptr;
    auto_display.width = auto_display.height = 0;
    display_order = RtDisplayOrder::hardware_then_software;
}

// Read by the backend that shows a hardware layer (hw_queue.h) with each
// frame.
void rt_set_display_order(RtDisplayOrder order) { display_order = order; }

RtDisplayOrder rt_display_order() { return display_order; }

void rt_set_fullscreen(RtFullscreen mode, bool smooth) {
    backend_request_fullscreen(static_cast<std::int32_t>(mode), smooth);
}

std::int32_t rt_get_fullscreen() { return backend_get_fullscreen(); }

void rt_set_title(std::string_view title) { backend_set_title(title); }

void rt_mouse_hide() { backend_hide_mouse(); }
