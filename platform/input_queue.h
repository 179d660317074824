#pragma once
// The queues between whoever sees key events (the window thread, or the
// headless backend) and the game thread's keyboard port. Thread-safe and
// bounded: when a queue is full, new entries are dropped until the game
// reads again (a full 256 codes is four seconds of steps).
#include <cstdint>
#include <string>
#include <string_view>

// A PC set-1 scan code: make code, or make code + 128 for a release.
void input_queue_push_scan(std::uint8_t code);
// One typed character (one or two bytes: a zero byte and a scan code for
// keys without a character).
void input_queue_push_typed(std::string_view typed);

// The next scan code, or the one taken last when none is waiting (0 before
// the first).
std::uint8_t input_queue_take_scan();
// The next typed character, or an empty text.
std::string input_queue_take_typed();

// Both queues empty and no code taken yet (tests).
void input_queue_reset();
