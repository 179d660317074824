#pragma once
// Inside the sound service: the table of open sounds behind the handles.
#include <array>
#include <cstdint>
#include <mutex>

#include "rt_sound.h"

struct SoundSlot {
    bool open = false;
    std::int32_t channels = 0;
    std::int32_t rate = 0;     // of the samples as stored
    std::int64_t frames = 0;
    unsigned source = 0;       // OpenAL source and buffer, 0 when silent
    unsigned buffer = 0;
    // The playing state by the clock, kept for every sound: it answers
    // for the silent output and takes over when a device is lost.
    bool playing = false;
    bool looping = false;
    std::int64_t started_ms = 0;
};

constexpr std::int32_t sound_slots = 256;  // handles 1..255

// Guards the table and the device against the service thread.
extern std::mutex sound_lock;
extern std::array<SoundSlot, sound_slots> sound_table;

// The open slot of a handle, or nullptr (the caller reports 258 for a
// handle other than 0 once it has let go of the lock).
SoundSlot* sound_find(rt_sound sound);
// Deletes the slot's OpenAL objects and empties it.
void sound_release(SoundSlot& slot);
