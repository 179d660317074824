#include "key_focus.h"

#include <X11/Xlibint.h>

#include <cstdint>

namespace {

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);

struct FocusWatch {
    Display* display = nullptr;  // GLUT's connection
    Window window = 0;
    WireToEvent convert = nullptr;  // Xlib's own reading of a FocusOut
    std::uint64_t read = 0;         // losses read off the connection
    std::uint64_t passed = 0;       // of those, handed out by GLUT's loop
};

FocusWatch watch;

bool is_loss(const XEvent& event) {
    if (event.type != FocusOut || event.xfocus.window != watch.window) return false;
    const XFocusChangeEvent& focus = event.xfocus;
    return focus.mode != NotifyGrab && focus.mode != NotifyUngrab && focus.detail != NotifyInferior;
}

// Runs inside Xlib, with the connection locked, as each FocusOut is read:
// no Xlib call here.
Bool read_focus_out(Display* display, XEvent* event, xEvent* wire) {
    const Bool queued = watch.convert(display, event, wire);
    if (queued && is_loss(*event)) ++watch.read;
    return queued;
}

Bool count_queued_loss(Display*, XEvent* event, XPointer count) {
    if (is_loss(*event)) ++*reinterpret_cast<std::uint64_t*>(count);
    return False;  // takes nothing out of the queue
}

}  // namespace

void key_focus_watch(Display* x, Window window) {
    if (x == nullptr || window == 0) return;
    watch.display = x;
    watch.window = window;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(watch.display, watch.window, &attributes)) return;
    watch.convert = XESetWireToEvent(watch.display, FocusOut, read_focus_out);
    XSelectInput(watch.display, watch.window, attributes.your_event_mask | FocusChangeMask);
}

bool key_focus_lost() {
    if (watch.read == watch.passed) return false;
    // GLUT's queue is first in, first out: the losses read and no longer
    // queued have been handed out.
    std::uint64_t queued = 0;
    XEvent unused;
    XCheckIfEvent(watch.display, &unused, count_queued_loss, reinterpret_cast<XPointer>(&queued));
    const std::uint64_t passed = watch.read - queued;
    if (passed == watch.passed) return false;
    watch.passed = passed;
    return true;
}
