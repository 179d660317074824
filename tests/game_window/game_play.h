#pragma once
// Playing the game through its window, for the runners that start it on a
// virtual X server: what the title looks like, and key presses as a player
// makes them. The game is told nothing; every step waits for what the
// window shows.
#include <X11/Xlib.h>

#include <chrono>
#include <functional>

#include "x11_test_util.h"

namespace game_play {

using x11_test::Picture;

constexpr int width = 960, height = 540;

// The title's second menu label, drawn in RGB(120, 140, 160) while not
// selected, shows once its menu is open.
bool title_menu_open(const Picture& shot);

// The window's picture once `seen` holds for it, looked at every 100 ms up
// to the hang limit; empty when it never held.
Picture wait_for(Display* x, Window w, const std::function<bool(const Picture&)>& seen);

// A press that lasts a single logic step: press and release sent back to
// back reach the game as two scan codes, read one per step. `then` passes
// before the next press.
void press(Display* x, Window w, KeySym key, std::chrono::milliseconds then);

// Presses the key again every 1.5 s until `seen` holds for the picture, up
// to the hang limit; that picture, or empty when it never held. For presses
// a scene may drop (during its opening, or as the second of a double tap
// when the game runs slowly) where a press too many does nothing.
Picture press_until(Display* x, Window w, KeySym key, const std::function<bool(const Picture&)>& seen);

}  // namespace game_play
