#pragma once
// For probes on the real backend that look at their own window: its
// picture once the window shows the frame the probe presented. The window
// thread draws on its own ticks and may lag far behind on a loaded machine,
// so a grab straight after rt_display can still hold the previous picture.
#include <X11/Xlib.h>

#include <chrono>

#include "x11_test_util.h"

namespace x11_test {

// True once the window has drawn and swapped the newest presented frame
// (or a newer one), waiting up to `limit`.
bool wait_for_presented_frame(std::chrono::milliseconds limit = hang_limit);

// The top-left width x height pixels of `w` once it shows the newest
// presented frame: waited for as above, then grabbed until the X server's
// picture settles, since the swap may reach the server a little after it.
// Empty when the window never drew that frame or cannot be read.
Picture grab_presented_frame(Display* x, Window w, int width, int height);

}  // namespace x11_test
