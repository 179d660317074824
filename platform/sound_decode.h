#pragma once
// Inside the sound service: Ogg Vorbis files to 16-bit samples, and
// resampling. Nothing here touches shared state: any thread may decode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SoundPcm {
    std::vector<std::int16_t> samples;  // interleaved, `channels` per frame
    std::int32_t channels = 0;          // 1 or 2
    std::int32_t rate = 0;              // frames per second
    std::int64_t frames() const {
        return channels == 0 ? 0 : static_cast<std::int64_t>(samples.size()) / channels;
    }
};

// Longest sound accepted, in samples (all channels): 2^27, about 25 minutes
// of stereo at 44.1 kHz. Files at most 64 MiB.
constexpr std::int64_t sound_max_samples = std::int64_t{1} << 27;
constexpr std::int64_t sound_max_file = std::int64_t{64} << 20;

// Decodes a whole Ogg Vorbis file held in memory; false with the reason.
bool sound_decode_ogg(const unsigned char* bytes, std::size_t size, SoundPcm& pcm, std::string& why);

// Converts to `rate` frames per second (speexdsp); the length becomes
// frames x rate / old rate, rounded to nearest.
bool sound_resample(SoundPcm& pcm, std::int32_t rate, std::string& why);

// Reads and decodes a whole Ogg Vorbis file; false with the reason.
bool sound_read_ogg(const std::string& file, SoundPcm& pcm, std::string& why);

// sound_read_ogg, then resampling to `rate` unless it is 0 (no device).
bool sound_load_file(const std::string& file, std::int32_t rate, SoundPcm& pcm, std::string& why);
