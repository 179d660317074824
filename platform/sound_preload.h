#pragma once
// Inside the sound service: the sounds a preload hint (rt_preload_sounds)
// has decoded ahead.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sound_decode.h"

// The samples of `file` decoded and resampled to `rate` when the hint
// prepared it well, waiting for them while they are being decoded; false
// otherwise, and the file is then opened the plain way. The first call
// after a hint gives the workers the rate (0: no resampling).
bool sound_preload_take(std::string_view file, std::int32_t rate, SoundPcm& pcm);

// Drops every pending sound and stops the workers (rt_sound_reset).
void sound_preload_clear();

// Sounds decoded and not taken yet (tests).
std::size_t sound_preload_held();
// Whether a list or a worker is left (tests).
bool sound_preload_pending();
