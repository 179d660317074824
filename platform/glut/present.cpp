// Presented frames go into the window's hand-off; copying them is the only
// work the presenting thread does.
#include "backend.h"
#include "window.h"

void backend_present(const std::uint32_t* pixels, std::int32_t width, std::int32_t height) {
    window_frames().publish(pixels, width, height);
}
