#pragma once
// Cases of keys held on the server's keyboard (XTEST) and of the focus
// moving, played against a key probe's window, each followed by a reading
// of what the keyboard port gave and what was typed.
#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

enum class KeyAct { down, up, focus_probe, focus_other };

// One step of a case: a key (`sym`) going down or up, or the focus moving
// to the probe's window or to the other one; then a wait.
struct KeyStep {
    KeyAct act;
    KeySym sym;
    std::chrono::milliseconds then;
};

struct KeyCase {
    const char* what;
    // The probe's window takes the events of this many first steps all at
    // once, after the last of them: the server is grabbed over them and let
    // go right after the last one's act, before its wait.
    std::size_t late;
    std::vector<KeyStep> steps;
    std::vector<int> codes;  // set-1 scan codes the port gives: 31 S, 77 Right; +128 up
    std::string typed;
};

// Plays the cases in turn on `x`, the probe's connection; `other` is the
// window the focus moves to (0 when no case moves it). Each difference is
// said with key_probe_fail.
void check_key_cases(Display* x, Window probe, Window other, const std::vector<KeyCase>& cases);
