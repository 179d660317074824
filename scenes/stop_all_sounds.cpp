#include "scenes/stop_all_sounds.h"

#include <cstddef>

#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"

namespace {

constexpr std::size_t last_stopped_effect = 93;

}  // namespace

void stop_all_sounds() {
    for (std::size_t n = 1; n <= last_stopped_effect; ++n) {
        // An unloaded effect (handle 0) reads as not playing.
        const rt_sound effect = rt_cint32(sounds[n]);
        if (rt_sound_playing(effect) != 0) rt_sound_stop(effect);
    }
}
