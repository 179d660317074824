#pragma once
// Whether a running window manager takes full-screen requests
// (_NET_WM_STATE_FULLSCREEN). Without one (a bare X server such as Xvfb)
// the window thread covers the screen by placing the window itself.
#include <X11/Xlib.h>

bool window_manager_does_fullscreen(Display* x);
