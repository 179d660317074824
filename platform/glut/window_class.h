#pragma once
// The window's WM_CLASS (instance "dezuzirar", class "DezuziRar"), which
// FreeGLUT leaves unset: docks and taskbars group the window and match it
// to a desktop entry by it, and window-manager rules find it by it.

#include <X11/Xlib.h>

// Window thread, right after the window is created: `x` is GLUT's
// connection.
void window_name_class(Display* x, Window window);
