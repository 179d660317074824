#pragma once
// For the probes on the real backend that send keys to their own window
// and read what the keyboard port (rt_inp) gives for them.
#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A key probe's whole run, as its game_main: a connection of its own and
// the probe's window titled "<who> <pid>" once the X server shows it; with
// `quick_repeat`, the keyboard readied as prepare_quick_repeat does; then
// `check` on that connection and window, saying each failure with
// key_probe_fail. Ends the program, with 0 when nothing failed and 1
// otherwise, after "<who>: ok" or "<who>: FAILED" on stderr.
[[noreturn]] void run_key_probe(const std::string& who, bool quick_repeat,
                                const std::function<void(Display*, Window)>& check);

// "<who>: <what>" on stderr; the run then fails.
void key_probe_fail(const std::string& what);

// The new codes, each read once: consecutive codes of a case always differ,
// so a new code is one that differs from the previous reading `last` (the
// port repeats its last code when empty). Read until `expected` came (up to
// the hang limit), then once more after `linger` for any beyond them.
std::vector<int> read_port_codes(std::size_t expected, int& last, std::chrono::milliseconds linger);

// "31 159 ..." for a report.
std::string codes_text(const std::vector<int>& codes);

// The server's keyboard made ready for keys held through XTEST on `window`:
// auto-repeat on and quick (first repeat after 150 ms, then every 25 ms),
// the focus on `window`. Empty when all is ready, else what is missing.
std::string prepare_quick_repeat(Display* x, Window window);

// A key going down or up on the server's keyboard (XTEST), sent at once.
void fake_key(Display* x, KeySym sym, bool down);

// The characters typed since the last reading (rt_inkey until empty).
std::string typed_now();
