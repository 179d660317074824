#pragma once
// Inside the sound service: the output device. Callers hold the sound lock.
#include <cstdint>

#include "rt_sound.h"

// Opens the output when none is chosen yet: OpenAL Soft's default device,
// or the silent output when there is none (or when `silent_only`).
RtSoundOutput sound_output_start(bool silent_only);
RtSoundOutput sound_output_current();
// Frames per second of the OpenAL device; 0 for the silent output.
std::int32_t sound_output_rate();
// True once the OpenAL device is gone; the output then counts as silent.
bool sound_output_check_lost();
// Closes the device (its sources must be deleted first).
void sound_output_stop();
