/*
 * Tells whether an EWMH window manager runs and does full screen. The root's
 * _NET_SUPPORTING_WM_CHECK must name one window, and the root's _NET_SUPPORTED list must hold
 * _NET_WM_STATE_FULLSCREEN.
 */
#include "wm_check.h"

#include <X11/Xatom.h>

#include "x_atom_list.h"

namespace {

// The window of a running EWMH window manager, or 0.
Window wm_window(Display* x) {
    // With only_if_exists set, an atom no client ever made comes back None, and then no manager is
    // running.
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    // Only a single 32-bit window id counts.
    if (XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        found = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return found;
}

}  // namespace

bool window_manager_does_fullscreen(Display* x) {
    return wm_window(x) != 0 && x_atom_list_holds(x, DefaultRootWindow(x), XInternAtom(x, "_NET_SUPPORTED", True),
                                                  XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", True));
}
