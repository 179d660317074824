#pragma once
// A backend may watch and answer the sound operations: the headless backend
// records them and answers for sounds a test made up. The real backend sets
// no hook, which costs each operation one test of a null pointer.
#include <cstdint>
#include <string_view>

#include "rt_sound.h"

enum class SoundOp : std::int32_t { open, play, loop, stop, playing, balance, close };

struct SoundCall {
    SoundOp op;
    rt_sound handle = 0;             // open: the handle given out
    std::string_view file = {};      // open only
    std::string_view capabilities = {};  // open only
    float x = 0, y = 0, z = 0;       // balance only
    std::int32_t answer = 0;         // playing: -1 or 0
};

struct SoundHook {
    // Before the service acts: true when the hook answered the call itself
    // (open: `handle`, playing: `answer`); the service then does nothing.
    bool (*take)(SoundCall& call);
    // After every call, answered by the hook or by the service.
    void (*seen)(const SoundCall& call);
};
extern const SoundHook* sound_hook;

// Runs `service` unless the hook answers the call; the hook sees it after.
template <class Service>
void sound_through_hook(SoundCall& call, Service service) {
    if (sound_hook == nullptr) {
        service();
        return;
    }
    if (!sound_hook->take(call)) service();
    sound_hook->seen(call);
}
