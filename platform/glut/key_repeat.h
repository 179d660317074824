#pragma once
// A held key as the X server reports it. By default the server repeats a
// held key as pairs of release and press, and GLUT tells a repeat from a
// real release by reading the keyboard when it handles the release: a
// window thread that is behind finds the key already up and passes the
// pair on as a release and a fresh press. Detectable auto-repeat (a
// per-connection setting of the X keyboard extension) makes the server
// send the repeats as presses only and one release when the key is let go.

#include <X11/Xlib.h>

// Window thread: asks for detectable auto-repeat on `x`, the window's X
// connection; true when the server grants it. Said in the log when verbose
// if it does not.
bool key_repeat_make_detectable(Display* x);
