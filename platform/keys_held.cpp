/*
 * Tracks one flag per set-1 make code, set on a press and cleared on a release, so a repeated
 * press is told apart and a lost focus can queue releases for every key still down.
 */
#include "keys_held.h"

#include <array>
#include <cstddef>

#include "input_queue.h"

namespace {

constexpr std::size_t make_codes = 128;  // a release is its make code + 128

std::array<bool, make_codes> held{};

}  // namespace

bool keys_held_note(std::uint8_t code, bool down) {
    if (code == 0 || code >= make_codes) return true;
    const bool was_held = held[code];
    held[code] = down;
    return !(down && was_held);
}

void keys_held_release_all() {
    for (std::size_t code = 1; code < make_codes; ++code) {
        if (!held[code]) continue;
        held[code] = false;
        input_queue_push_scan(static_cast<std::uint8_t>(code + make_codes));
    }
}

void keys_held_reset() { held.fill(false); }
