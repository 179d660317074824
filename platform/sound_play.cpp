// Playing sounds: play, loop, stop, the playing state, balance, and the
// service tick.
#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "backend.h"
#include "sound_hook.h"
#include "sound_output.h"
#include "sound_table.h"

namespace {

constexpr std::int64_t day_ms = 86'400'000;

bool live_output() { return sound_output_current() == RtSoundOutput::openal; }

// Milliseconds since `from` on the backend's clock, across midnight.
std::int64_t elapsed_ms(std::int64_t from) { return ((backend_clock_ms() - from) % day_ms + day_ms) % day_ms; }

bool clock_says_playing(SoundSlot& slot) {
    if (!slot.playing || slot.looping) return slot.playing;
    // Still inside the sound's length? (frames / rate seconds)
    if (elapsed_ms(slot.started_ms) * slot.rate < slot.frames * 1000) return true;
    slot.playing = false;
    return false;
}

void start(SoundSlot& slot, bool looping) {
    slot.playing = true;
    slot.looping = looping;
    slot.started_ms = backend_clock_ms();
    if (live_output() && slot.source != 0) {
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        alSourcePlay(slot.source);
    }
}

void stop(SoundSlot& slot) {
    slot.playing = false;
    slot.looping = false;
    if (live_output() && slot.source != 0) alSourceStop(slot.source);
}

// Runs `act` on the open slot of `sound` under the lock; reports 258 for a
// non-zero handle that names none. Handle 0 does nothing.
template <class Act>
void with_sound(rt_sound sound, rt_where where, Act act) {
    if (sound == 0) return;
    {
        std::lock_guard hold(sound_lock);
        if (SoundSlot* slot = sound_find(sound)) {
            act(*slot);
            return;
        }
    }
    rt_error(rt_err_invalid_handle, where);
}

bool is_playing(rt_sound sound, rt_where where) {
    bool playing = false;
    with_sound(sound, where, [&playing](SoundSlot& slot) {
        if (live_output() && slot.source != 0) {
            ALint state = AL_STOPPED;
            alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
            playing = state == AL_PLAYING;
            // Keeps the clock's view in step with the device's.
            if (!playing) slot.playing = false;
        } else {
            playing = clock_says_playing(slot);
        }
    });
    return playing;
}

// z is accepted and not used.
void place(rt_sound sound, float x, float y, rt_where where) {
    with_sound(sound, where, [x, y](SoundSlot& slot) {
        if (!live_output() || slot.source == 0) return;
        const float px = std::isnan(x) ? 0.0f : std::clamp(x, -1.0f, 1.0f);
        const float py = std::isnan(y) ? 0.0f : std::clamp(y, -1.0f, 1.0f);
        const float pz = -std::sqrt(std::max(0.0f, 1.0f - px * px - py * py));
        alSource3f(slot.source, AL_POSITION, px, py, pz);
    });
}

}  // namespace

void rt_sound_play(rt_sound sound, rt_where where) {
    SoundCall call{SoundOp::play, sound};
    sound_through_hook(call, [&] { with_sound(sound, where, [](SoundSlot& slot) { start(slot, false); }); });
}

void rt_sound_loop(rt_sound sound, rt_where where) {
    SoundCall call{SoundOp::loop, sound};
    sound_through_hook(call, [&] { with_sound(sound, where, [](SoundSlot& slot) { start(slot, true); }); });
}

void rt_sound_stop(rt_sound sound, rt_where where) {
    SoundCall call{SoundOp::stop, sound};
    sound_through_hook(call, [&] { with_sound(sound, where, [](SoundSlot& slot) { stop(slot); }); });
}

std::int32_t rt_sound_playing(rt_sound sound, rt_where where) {
    SoundCall call{SoundOp::playing, sound};
    sound_through_hook(call, [&] { call.answer = is_playing(sound, where) ? -1 : 0; });
    return call.answer;
}

void rt_sound_balance(rt_sound sound, float x, float y, float z, rt_where where) {
    SoundCall call{SoundOp::balance, sound};
    call.x = x;
    call.y = y;
    call.z = z;
    sound_through_hook(call, [&] { place(sound, x, y, where); });
}

void rt_sound_service() {
    std::lock_guard hold(sound_lock);
    // A lost device stops its sources; from here on the clock answers for
    // them, so music keeps "playing" and effects end on time.
    sound_output_check_lost();
}
