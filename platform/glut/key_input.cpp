// The game's side of key events. For now only "a key went down" (rt_sleep
// waits for it); the scan-code queue of the keyboard port joins here.
#include <atomic>

#include "backend.h"
#include "keyboard.h"

namespace {

std::atomic<bool> key_went_down{false};

}  // namespace

void key_input_event(const GlutKey& key) {
    if (key.down) key_went_down.store(true);
}

bool backend_key_pressed() { return key_went_down.exchange(false); }
