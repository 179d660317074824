#pragma once
// Cases of keys held on the server's keyboard (XTEST) and of the focus
// moving, played against a key probe's window, each followed by a reading
// of what the keyboard port gave and what was typed.
#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

enum class KeyAct {
    down,
    up,
    focus_probe,
    focus_other,
    // The focus follows the pointer (PointerRoot, the bare server's own
    // setting), with the pointer put in the middle of the probe's window.
    focus_pointer_root,
    // A second client takes the whole keyboard, as a window manager's
    // switcher or a hotkey tool does, and lets it go.
    grab_keyboard,
    ungrab_keyboard,
};

// One step of a case: a key (`sym`) going down or up, the focus moving or
// the keyboard grabbed or let go; then a wait.
struct KeyStep {
    KeyAct act;
    KeySym sym;
    std::chrono::milliseconds then;
};

struct KeyCase {
    const char* what;
    // The probe's window takes the events of this many first steps all at
    // once, after the last of them: the server is grabbed over them and let
    // go right after the last one's act, before its wait. Cases that grab
    // the keyboard take no such lateness (the second client would wait for
    // the server).
    std::size_t late;
    std::vector<KeyStep> steps;
    std::vector<int> codes;  // set-1 scan codes the port gives: 31 S, 77 Right; +128 up
    std::string typed;
};

// What the cases act on: the probe's connection and window, the window the
// focus moves to (0 when no case moves it) and the connection of a second
// client that grabs the keyboard (null when no case grabs it).
struct KeyStage {
    Display* x = nullptr;
    Window probe = 0;
    Window other = 0;
    Display* grabber = nullptr;
};

// Plays the cases in turn on `stage`. Every step reaches the server before
// the next is sent, so the server's order of events is the cases' own,
// whichever connection a step goes through. Each difference is said with
// key_probe_fail.
void check_key_cases(const KeyStage& stage, const std::vector<KeyCase>& cases);
