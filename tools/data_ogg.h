#pragma once
// Ogg Vorbis encoding (libvorbisenc): the data tool's sounds, and the
// sounds the tests make to play.
#include <cstdint>
#include <vector>

inline constexpr int sound_rate = 22050;

// Samples in -1..1, interleaved when there are two channels, encoded at
// the VBR `quality` (-0.1..1). Throws when libvorbisenc refuses the settings.
std::vector<std::uint8_t> encode_ogg(const std::vector<float>& samples, int channels, int rate, float quality);

// Mono samples at sound_rate, at the data set's low quality.
std::vector<std::uint8_t> encode_ogg(const std::vector<float>& samples);
