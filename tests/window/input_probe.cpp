// Key events sent to the real window (as the X server would deliver them)
// must reach the keyboard port as PC set-1 scan codes, by key position: a
// key keeps its code whether Shift is held or not, also when Shift comes or
// goes while the key is down. Typed characters follow Shift. Ends with 0
// when all is well, 1 otherwise.
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "key_probe.h"
#include "rt_input.h"
#include "rt_program.h"
#include "x11_test_util.h"

namespace {

using namespace std::chrono_literals;

Display* x = nullptr;
Window window = 0;

struct KeyEvent {
    KeySym sym;
    bool down;
    bool shift;  // Shift held as the event happens
};

void send(const KeyEvent& k) { x11_test::send_key_event(x, window, k.sym, k.down, k.shift ? ShiftMask : 0); }

std::vector<int> codes_for(const std::vector<KeyEvent>& events, std::size_t expected, int& last) {
    for (const KeyEvent& k : events) send(k);
    return read_port_codes(expected, last, 50ms);
}

struct Case {
    const char* what;
    std::vector<KeyEvent> events;
    std::vector<int> codes;
    std::vector<std::string> typed;
};

std::vector<Case> cases() {
    auto tap = [](KeySym sym, bool shift = false) {
        return std::vector<KeyEvent>{{sym, true, shift}, {sym, false, shift}};
    };
    const std::string zero(1, '\0');
    return {
        {"Esc", tap(XK_Escape), {1, 129}, {"\x1b"}},
        {"1", tap(XK_1), {2, 130}, {"1"}},
        {"x", tap(XK_x), {45, 173}, {"x"}},
        {"c", tap(XK_c), {46, 174}, {"c"}},
        {"s", tap(XK_s), {31, 159}, {"s"}},
        {"d", tap(XK_d), {32, 160}, {"d"}},
        {"left", tap(XK_Left), {75, 203}, {zero + "K"}},
        {"right", tap(XK_Right), {77, 205}, {zero + "M"}},
        {"up", tap(XK_Up), {72, 200}, {zero + "H"}},
        {"down", tap(XK_Down), {80, 208}, {zero + "P"}},
        {"a, space, enter, slash",
         {{XK_a, true, false}, {XK_space, true, false}, {XK_Return, true, false}, {XK_slash, true, false},
          {XK_slash, false, false}, {XK_Return, false, false}, {XK_space, false, false}, {XK_a, false, false}},
         {30, 57, 28, 53, 181, 156, 185, 158},
         {"a", " ", "\r", "/"}},
        {"x held while Shift goes down and up",
         {{XK_x, true, false}, {XK_Shift_L, true, false}, {XK_x, false, true}, {XK_x, true, true},
          {XK_Shift_L, false, true}, {XK_x, false, false}},
         {45, 42, 173, 45, 170, 173},
         {"x", "X"}},
        {"shifted X and !",
         {{XK_Shift_R, true, false}, {XK_x, true, true}, {XK_1, true, true}, {XK_x, false, true},
          {XK_1, false, true}, {XK_Shift_R, false, true}},
         {54, 45, 2, 173, 130, 182},
         {"X", "!"}},
        {"a second down of a held key", {{XK_d, true, false}, {XK_d, true, false}, {XK_d, false, false}},
         {32, 160}, {"d"}},
    };
}

void check_cases() {
    int last = rt_inp(0x60);
    while (!rt_inkey().empty()) {
    }
    for (const Case& c : cases()) {
        const std::vector<int> codes = codes_for(c.events, c.codes.size(), last);
        if (codes != c.codes)
            key_probe_fail(std::string(c.what) + ": codes " + codes_text(codes) + ", expected " + codes_text(c.codes));
        for (const std::string& want : c.typed) {
            const std::string got = rt_inkey();
            if (got != want) key_probe_fail(std::string(c.what) + ": typed \"" + got + "\", expected \"" + want + "\"");
        }
        if (!rt_inkey().empty()) key_probe_fail(std::string(c.what) + ": more typed characters than keys");
    }
}

}  // namespace

// The probe draws its own pictures and needs no data set.
bool game_can_start() { return true; }

void game_main() {
    run_key_probe("input probe", false, [](Display* probe, Window probe_window) {
        x = probe;
        window = probe_window;
        check_cases();
    });
}
