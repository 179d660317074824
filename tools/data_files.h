#pragma once
// File helpers of the stand-in data tool. Every writer throws
// std::runtime_error naming the file when it cannot do its work.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

// Writes the bytes, replacing any file of that name; creates the folders.
void write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes);

// Writes 32-bit pixels (0xAARRGGBB, row after row) as PNG content.
void write_png(const fs::path& path, const std::vector<std::uint32_t>& pixels, unsigned width, unsigned height);
