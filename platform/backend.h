#pragma once
// What the platform's services need of the backend they are linked with:
// the real one (FreeGLUT window thread, system clock, error boxes drawn in
// the window) or the headless one used by the tests (no window, a virtual
// clock, recorded errors and frames). Exactly one backend is linked.
#include <cstdint>
#include <string_view>

// Milliseconds since local midnight, 0 <= t < 86,400,000.
std::int64_t backend_clock_ms();
// Sleeps at least `ms` whole milliseconds (the headless clock advances).
void backend_sleep_ms(std::int32_t ms);

// Shows a modal question box; returns true for Yes (continue).
bool backend_ask_continue(std::string_view title, std::string_view text);
// Shows a modal OK box (the program ends afterwards).
void backend_show_fatal(std::string_view title, std::string_view text);
// Ends the program at once with the given status.
[[noreturn]] void backend_exit(int status);

// Hands a finished 960 x 540 (or any size) frame to the display; the backend
// copies the pixels before it returns and never waits for the window.
void backend_present(const std::uint32_t* pixels, std::int32_t width, std::int32_t height);

void backend_set_title(std::string_view title);
void backend_request_fullscreen(std::int32_t mode, bool smooth);
// The pending request if one is pending, else the current mode.
std::int32_t backend_get_fullscreen();
void backend_hide_mouse();
// True once a key went down since the last call (for rt_sleep).
bool backend_key_pressed();
