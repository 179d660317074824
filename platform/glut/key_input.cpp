// The game's side of key events (window thread): scan codes for the
// keyboard port, typed characters, and "a key went down" for rt_sleep.
#include <array>
#include <atomic>

#include "backend.h"
#include "input_queue.h"
#include "keyboard.h"
#include "scan_codes.h"

namespace {

std::atomic<bool> key_went_down{false};
// Ctrl, left Shift, right Shift, Alt.
constexpr std::array<std::uint8_t, 4> modifier_codes{29, 42, 54, 56};

void queue_typed(const GlutKey& key, std::uint8_t code) {
    if (!key.special) {
        const char c = static_cast<char>(key.code);
        input_queue_push_typed(std::string_view(&c, 1));
        return;
    }
    // Modifiers type nothing; other keys without a character type a zero
    // byte and their scan code.
    for (std::uint8_t modifier : modifier_codes)
        if (code == modifier) return;
    const char typed[2] = {'\0', static_cast<char>(code)};
    input_queue_push_typed(std::string_view(typed, 2));
}

}  // namespace

void key_input_event(const GlutKey& key) {
    if (key.down) key_went_down.store(true);
    const std::uint8_t code = scan_code_of(key);
    if (code == 0) return;
    if (!key.down) {
        input_queue_push_scan(static_cast<std::uint8_t>(code + 128));
        return;
    }
    input_queue_push_scan(code);
    queue_typed(key, code);
}

bool backend_key_pressed() { return key_went_down.exchange(false); }
