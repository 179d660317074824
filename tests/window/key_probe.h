#pragma once
// For the probes on the real backend that send keys to their own window
// and read what the keyboard port (rt_inp) gives for them.
#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// The new codes, each read once: consecutive codes of a case always differ,
// so a new code is one that differs from the previous reading `last` (the
// port repeats its last code when empty). Read until `expected` came (up to
// the hang limit), then once more after `linger` for any beyond them.
std::vector<int> read_port_codes(std::size_t expected, int& last, std::chrono::milliseconds linger);

// "31 159 ..." for a report.
std::string codes_text(const std::vector<int>& codes);

// After a case named `what`: the new codes of the port (read_port_codes)
// and the characters typed against those expected; a line for each
// difference, none when they agree.
std::vector<std::string> port_differences(const std::string& what, const std::vector<int>& codes,
                                          const std::string& typed, int& last);

// The server's keyboard made ready for keys held through XTEST on `window`:
// auto-repeat on and quick (first repeat after 150 ms, then every 25 ms),
// the focus on `window`. Empty when all is ready, else what is missing.
std::string prepare_quick_repeat(Display* x, Window window);

// A key going down or up on the server's keyboard (XTEST), sent at once.
void fake_key(Display* x, KeySym sym, bool down);

// The characters typed since the last reading (rt_inkey until empty).
std::string typed_now();

// Titles the probe's window "<who> <pid>" and finds it through `x`, the
// probe's own connection, once the X server shows it; 0 (with a report on
// stderr) when it never does.
Window show_probe_window(Display* x, const std::string& who);
