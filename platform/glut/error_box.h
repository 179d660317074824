#pragma once
// The modal error box. Linux has no system message box, so the window
// thread draws it over the last frame while the reporting thread waits for
// the answer: Y, Enter or a click on "Yes" continue; N or Esc answer No.
// An OK box (critical errors) takes Enter, Esc, Space or a click on "OK".

// Window thread: whether a box is up (input then goes to it).
bool error_box_active();
// Window thread: draws the box, if one is up, over what is drawn already.
void error_box_draw(int window_w, int window_h);
// Window thread: a key or a click for the box; true when the box took it.
bool error_box_key(unsigned char key);
bool error_box_click(int x, int y);
