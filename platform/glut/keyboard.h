#pragma once
// Keyboard and mouse events of the window. The window thread registers the
// GLUT callbacks here. A held key is one down and one up: its repeats go
// nowhere, and it is let go when the window loses the keyboard focus. While
// an error box is up, key presses and clicks go to the box, everything else
// goes on to key_input_event.

// One key event as GLUT reports it: an ASCII key, or a special key
// (GLUT_KEY_*), going down or up.
struct GlutKey {
    bool special = false;
    int code = 0;
    bool down = false;
};

#include <X11/Xlib.h>

// Right after the window is made: `x` and `window` are GLUT's X connection
// and the window on it.
void keyboard_register_callbacks(Display* x, Window window);

// Window thread, at each tick: lets go of every held key once the window
// has lost the keyboard focus (key_focus.h), so a key let go elsewhere does
// not stay held in the game.
void keyboard_check_focus();

// Where the game's input takes key events from (window thread); a down is
// always a fresh press.
void key_input_event(const GlutKey& key);
