#include "presented_frame.h"

#include "frame_progress.h"

namespace x11_test {

using namespace std::chrono_literals;

bool wait_for_presented_frame(std::chrono::milliseconds limit) {
    const std::uint64_t presented = frame_presented_order();
    return wait_until([presented] { return frame_shown_order() >= presented; }, limit, 5ms);
}

Picture grab_presented_frame(Display* x, Window w, int width, int height) {
    if (!wait_for_presented_frame()) return {};
    return settled_grab(x, w, width, height, 100ms, 30);
}

}  // namespace x11_test
