#pragma once
// Baseline JPEG encoding (libjpeg): the data tool's logo, and the pictures
// the tests make to load.
#include <cstdint>
#include <vector>

// 0xAARRGGBB pixels, row after row (alpha is dropped), at `quality` 1..100,
// as a baseline JPEG with Huffman coding and 4:2:0 chroma.
std::vector<std::uint8_t> encode_jpeg(const std::uint32_t* pixels, int width, int height, int quality);
