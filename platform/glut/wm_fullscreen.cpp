#include "wm_fullscreen.h"

#include "window_requests.h"
#include "wm_check.h"
#include "x_atom_list.h"

namespace {

// _NET_WM_STATE message fields (EWMH).
constexpr long state_remove = 0;
constexpr long state_add = 1;
constexpr long source_application = 1;

struct Watch {
    Display* x = nullptr;
    Window window = 0;
    Atom state = None;
    Atom fullscreen = None;
    unsigned long asked = 0;  // the serial of the last request sent
};

Watch watch;

bool shown_fullscreen() { return x_atom_list_holds(watch.x, watch.window, watch.state, watch.fullscreen); }

}  // namespace

bool wm_fullscreen_watch(Display* glut, Window window) {
    if (glut == nullptr || window == None) return false;
    Display* x = XOpenDisplay(DisplayString(glut));
    if (x == nullptr) return false;
    if (!window_manager_does_fullscreen(x)) {
        XCloseDisplay(x);
        return false;
    }
    watch = {x, window, XInternAtom(x, "_NET_WM_STATE", False), XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", False)};
    // Watched before it is read, so no change falls between the two.
    XSelectInput(x, window, PropertyChangeMask);
    follow_window_fullscreen(shown_fullscreen());
    return true;
}

void wm_fullscreen_follow() {
    if (watch.x == nullptr) return;
    bool changed = false;
    while (XPending(watch.x) > 0) {
        XEvent e;
        XNextEvent(watch.x, &e);
        // A change the server made before it took the last request is
        // older than the request, which decides.
        if (e.type == PropertyNotify && e.xproperty.atom == watch.state && e.xproperty.serial >= watch.asked)
            changed = true;
    }
    if (changed) follow_window_fullscreen(shown_fullscreen());
}

void wm_fullscreen_ask(bool on) {
    watch.asked = NextRequest(watch.x);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = watch.window;
    e.xclient.message_type = watch.state;
    e.xclient.format = 32;
    e.xclient.data.l[0] = on ? state_add : state_remove;
    e.xclient.data.l[1] = static_cast<long>(watch.fullscreen);
    e.xclient.data.l[3] = source_application;
    XSendEvent(watch.x, DefaultRootWindow(watch.x), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(watch.x);
}
