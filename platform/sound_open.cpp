// Opening and closing sounds: file, decoding, the slot and its source.
#include <AL/al.h>

#include <cstdio>
#include <string>
#include <vector>

#include "rt_number.h"
#include "sound_decode.h"
#include "sound_hook.h"
#include "sound_output.h"
#include "sound_preload.h"
#include "sound_table.h"

// Guards sound_table and the output state; open_sound lets go of it while a file decodes, so the
// service thread is not held up.
std::mutex sound_lock;
// Handles index this table directly; slot 0 is never handed out, so handle 0 stays free to mean
// "no sound".
std::array<SoundSlot, sound_slots> sound_table;
const SoundHook* sound_hook = nullptr;

namespace {

// Upper-cases the text and splits it on commas, blanks and tabs; empty words from repeated
// separators are skipped, so "vol,,sync" and an empty text both pass.
bool capabilities_known(std::string_view text) {
    static constexpr std::string_view known[] = {"VOL", "SYNC", "PAUSE", "LEN", "SETPOS"};
    const std::string upper = rt_str_ucase(text);
    std::size_t at = 0;
    while (at < upper.size()) {
        const std::size_t end = upper.find_first_of(", \t", at);
        // With no separator left, substr with npos takes the rest of the text.
        const std::string_view word = std::string_view(upper).substr(at, end == std::string::npos ? end : end - at);
        if (!word.empty()) {
            bool found = false;
            for (std::string_view k : known) found = found || word == k;
            if (!found) return false;
        }
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return true;
}

// Hands the samples to a new OpenAL buffer and source.
bool make_source(SoundSlot& slot, const SoundPcm& pcm) {
    // Clears any earlier error, so the checks below see only these calls.
    alGetError();
    alGenBuffers(1, &slot.buffer);
    if (alGetError() != AL_NO_ERROR) {
        slot.buffer = 0;
        return false;
    }
    const ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // Two bytes per 16-bit sample; any error here is reported by the next alGetError, which
    // returns the first error recorded since the clear.
    alBufferData(slot.buffer, format, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * 2), pcm.rate);
    alGenSources(1, &slot.source);
    // slot.buffer stays set on this path, so sound_release deletes it.
    if (alGetError() != AL_NO_ERROR) {
        slot.source = 0;
        return false;
    }
    // Relative to the listener and at its position, the source plays centred until
    // rt_sound_balance moves it.
    alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(slot.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(slot.buffer));
    return alGetError() == AL_NO_ERROR;
}

// Reports to stderr and gives 0, the failed-open handle.
rt_sound fail(std::string_view file, const std::string& why) {
    std::fprintf(stderr, "rt_sound_open: %.*s: %s\n", static_cast<int>(file.size()), file.data(), why.c_str());
    return 0;
}

}  // namespace

// Null for a handle out of range or a closed slot.
SoundSlot* sound_find(rt_sound sound) {
    if (sound < 1 || sound >= sound_slots) return nullptr;
    SoundSlot& slot = sound_table[static_cast<std::size_t>(sound)];
    return slot.open ? &slot : nullptr;
}

// Stops before deleting, deletes only names actually made, then resets the slot to closed.
void sound_release(SoundSlot& slot) {
    if (slot.source != 0) {
        alSourceStop(slot.source);
        alDeleteSources(1, &slot.source);
    }
    if (slot.buffer != 0) alDeleteBuffers(1, &slot.buffer);
    slot = SoundSlot{};
}

namespace {

rt_sound open_sound(std::string_view file, std::string_view capabilities, rt_where where) {
    if (!capabilities_known(capabilities)) {
        rt_error(rt_err_illegal_function_call, where);
        return 0;
    }
    std::int32_t rate = 0;
    {
        std::lock_guard hold(sound_lock);
        // The first open chooses the output; the rate is 0 for the silent output, which makes
        // sound_load_file skip resampling.
        sound_output_start(false);
        rate = sound_output_rate();
    }
    // Decoding takes a while: the service thread goes on meanwhile.
    SoundPcm pcm;
    std::string why;
    // A preloaded copy is used when there is one; otherwise the file is decoded now.
    if (!sound_preload_take(file, rate, pcm) && !sound_load_file(std::string(file), rate, pcm, why))
        return fail(file, why);

    std::lock_guard hold(sound_lock);
    rt_sound handle = 1;
    while (handle < sound_slots && sound_table[static_cast<std::size_t>(handle)].open) ++handle;
    if (handle == sound_slots) return fail(file, "too many sounds open");
    SoundSlot& slot = sound_table[static_cast<std::size_t>(handle)];
    slot = SoundSlot{};
    slot.open = true;
    slot.channels = pcm.channels;
    slot.rate = pcm.rate;
    slot.frames = pcm.frames();
    // The output is read again here because the device may have been lost during decoding; the
    // silent output keeps only channels, rate and length.
    if (sound_output_current() == RtSoundOutput::openal && !make_source(slot, pcm)) {
        sound_release(slot);
        return fail(file, "the sound device refused the sound");
    }
    return handle;
}

// Handle 0 does nothing; the error for an unknown handle is raised after the lock is released.
void close_sound(rt_sound sound, rt_where where) {
    if (sound == 0) return;
    {
        std::lock_guard hold(sound_lock);
        if (SoundSlot* slot = sound_find(sound)) {
            sound_release(*slot);
            return;
        }
    }
    rt_error(rt_err_invalid_handle, where);
}

}  // namespace

rt_sound rt_sound_open(std::string_view file, std::string_view capabilities, rt_where where) {
    SoundCall call{SoundOp::open};
    call.file = file;
    call.capabilities = capabilities;
    // A hook may answer the open itself, setting call.handle.
    sound_through_hook(call, [&] { call.handle = open_sound(file, capabilities, where); });
    return call.handle;
}

void rt_sound_close(rt_sound sound, rt_where where) {
    SoundCall call{SoundOp::close, sound};
    sound_through_hook(call, [&] { close_sound(sound, where); });
}

void rt_sound_reset(bool silent_only) {
    // Preloads are dropped first and outside the lock.
    sound_preload_clear();
    std::lock_guard hold(sound_lock);
    // Every source goes before the device stops, as sound_output_stop requires.
    for (SoundSlot& slot : sound_table) {
        if (slot.open) sound_release(slot);
    }
    sound_output_stop();
    // Starting silent now keeps the next open from trying OpenAL.
    if (silent_only) sound_output_start(true);
}

RtSoundOutput rt_sound_output() {
    std::lock_guard hold(sound_lock);
    return sound_output_current();
}
