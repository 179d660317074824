/*
 * Writes whole files, creating their folders first. write_png reorders 0xAARRGGBB pixels into RGBA
 * bytes, encodes them with lodepng and writes them out through write_file.
 */
#include "tools/data_files.h"

#include <lodepng.h>

#include <fstream>
#include <stdexcept>
#include <string>

void write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The check comes after close, so a failed final flush also throws.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void write_png(const fs::path& path, const std::vector<std::uint32_t>& pixels, unsigned width, unsigned height) {
    std::vector<unsigned char> rgba;
    rgba.reserve(pixels.size() * 4);
    // lodepng expects R, G, B, A bytes per pixel, so alpha moves from the top byte to the last
    // place.
    for (std::uint32_t p : pixels) {
        rgba.push_back(static_cast<unsigned char>(p >> 16));
        rgba.push_back(static_cast<unsigned char>(p >> 8));
        rgba.push_back(static_cast<unsigned char>(p));
        rgba.push_back(static_cast<unsigned char>(p >> 24));
    }
    std::vector<unsigned char> png;
    unsigned failure = lodepng::encode(png, rgba, width, height);
    // lodepng reports failure as a non-zero code, and lodepng_error_text turns it into the
    // message.
    if (failure != 0) {
        throw std::runtime_error("cannot encode " + path.string() + ": " + lodepng_error_text(failure));
    }
    write_file(path, png);
}
