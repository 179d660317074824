#pragma once
// Reading EWMH atom lists (_NET_SUPPORTED, _NET_WM_STATE) off a window.
#include <X11/Xlib.h>

// Whether the atom list `list` of window `w` holds `wanted`; false when
// the window has no such list. One round trip.
bool x_atom_list_holds(Display* x, Window w, Atom list, Atom wanted);
