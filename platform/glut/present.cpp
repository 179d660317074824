// Presented frames go into the window's hand-off, with the hardware
// drawing recorded before them; copying them is the only work the
// presenting thread does.
#include "backend.h"
#include "hw_handoff.h"
#include "window.h"

void backend_present(const std::uint32_t* pixels, std::int32_t width, std::int32_t height) {
    hw_publish_frame(window_frames(), pixels, width, height);
}
