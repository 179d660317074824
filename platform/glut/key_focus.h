#pragma once
// The window losing the keyboard focus, in order with its key events. The
// X server sends a key's release to the window that has the focus when the
// key goes up, so a key let go in another window is never let go here:
// the keyboard router releases every held key at the point where the focus
// left. FreeGLUT drops focus events unread, so this counts the window's
// losses as Xlib reads them off GLUT's connection, and tells one as passed
// once GLUT's loop has handed it out, that is once every key event before
// it has been handled and none after it yet.
//
// A loss is a FocusOut as game window libraries read one: not the passing
// ones of a keyboard grab (a window manager's key chord, a hotkey) and not
// the focus going to a window inside this one.

#include <X11/Xlib.h>

// Window thread, right after the window is made: asks for the focus events
// of `window` on `x`, GLUT's connection, and starts counting them.
void key_focus_watch(Display* x, Window window);

// Window thread: true once for all the losses GLUT's loop has handed out
// since the last call. Costs nothing while no loss is waiting.
bool key_focus_lost();
