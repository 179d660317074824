#include "wm_check.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The window of a running EWMH window manager, or 0.
Window wm_window(Display* x) {
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        found = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return found;
}

bool supports(Display* x, const char* name) {
    const Atom supported = XInternAtom(x, "_NET_SUPPORTED", True);
    const Atom wanted = XInternAtom(x, name, True);
    if (supported == None || wanted == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(x, DefaultRootWindow(x), supported, 0, 4096, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data) XFree(data);
    return found;
}

}  // namespace

bool window_manager_does_fullscreen() {
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) return false;
    const bool yes = wm_window(x) != 0 && supports(x, "_NET_WM_STATE_FULLSCREEN");
    XCloseDisplay(x);
    return yes;
}
