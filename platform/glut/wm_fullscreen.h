#pragma once
// Full screen through a window manager that does it (wm_check.h), the EWMH
// way: the window thread asks outright for _NET_WM_STATE_FULLSCREEN to be
// added or removed, never for a toggle, so a request cannot do its
// opposite once the manager (or the player through it) changed the state.
// The window's real state is followed on a connection of the window
// thread's own that watches the window's properties: FreeGLUT's event loop
// drops property events, and its own connection is left as GLUT set it up.
#include <X11/Xlib.h>

// Window thread, once the window is shown (`glut` is GLUT's connection):
// true when a window manager does full screen; then the window's present
// state is taken and its changes are watched from here on.
bool wm_fullscreen_watch(Display* glut, Window window);

// Window thread, each tick before the requests are applied: when the
// window's _NET_WM_STATE changed, the state it now shows is followed
// (follow_window_fullscreen). No round trip when nothing changed.
void wm_fullscreen_follow();

// Window thread, after wm_fullscreen_watch said yes: full screen on or off.
void wm_fullscreen_ask(bool on);
