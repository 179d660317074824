#pragma once
// Ogg Vorbis encoding of generated sound (libvorbisenc).
#include <cstdint>
#include <vector>

inline constexpr int sound_rate = 22050;

// Mono samples in -1..1 at sound_rate, encoded at a low VBR quality.
std::vector<std::uint8_t> encode_ogg(const std::vector<float>& samples);
