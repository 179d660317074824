#pragma once
// Keyboard and mouse events of the window. The window thread registers the
// GLUT callbacks here. A held key is one down and one up: its repeats go
// nowhere. While an error box is up, key presses and clicks go to the box,
// everything else goes on to key_input_event.

// One key event as GLUT reports it: an ASCII key, or a special key
// (GLUT_KEY_*), going down or up.
struct GlutKey {
    bool special = false;
    int code = 0;
    bool down = false;
};

void keyboard_register_callbacks();

// Where the game's input takes key events from (window thread); a down is
// always a fresh press.
void key_input_event(const GlutKey& key);
