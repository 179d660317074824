#include "tools/data_logo.h"

#include <cstdio>
#include <jpeglib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "tools/data_art.h"
#include "tools/data_canvas.h"
#include "tools/data_files.h"

namespace {

struct Glyph {
    char letter;
    std::array<const char*, 7> rows;  // 5 columns, '#' set
};

constexpr std::array<Glyph, 7> glyphs{{
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
}};

const Glyph* glyph(char letter) {
    for (const Glyph& g : glyphs) {
        if (g.letter == letter) return &g;
    }
    return nullptr;
}

Canvas logo_picture() {
    constexpr std::string_view name = "DEZUZI RAR";
    constexpr int cell = 14, advance = 6 * cell;
    Canvas c(960, 540, 0xFFFFFFFFu);
    const int left = (960 - static_cast<int>(name.size()) * advance + cell) / 2;
    const int top = 200;
    for (std::size_t k = 0; k < name.size(); ++k) {
        const Glyph* g = glyph(name[k]);
        if (g == nullptr) continue;
        const std::uint32_t colour = hue_colour(0.55 + 0.05 * static_cast<double>(k));
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (g->rows[static_cast<std::size_t>(row)][col] != '#') continue;
                const double x = left + static_cast<double>(k) * advance + col * cell, y = top + row * cell;
                c.fill_rect(x + 3, y + 3, x + cell + 3, y + cell + 3, 0xFFC8C8D0u);
                c.fill_rect(x, y, x + cell, y + cell, colour);
            }
        }
    }
    c.fill_rect(left, top + 7 * cell + 24, 960 - left, top + 7 * cell + 30, 0xFF202030u);
    return c;
}

std::vector<std::uint8_t> encode_jpeg(const Canvas& c) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(c.width);
    info.image_height = static_cast<JDIMENSION>(c.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);  // baseline, Huffman, 4:2:0
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(c.width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint32_t* src = &c.pixels[static_cast<std::size_t>(info.next_scanline) * static_cast<std::size_t>(c.width)];
        for (int x = 0; x < c.width; ++x) {
            row[static_cast<std::size_t>(x) * 3] = static_cast<unsigned char>(src[x] >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<unsigned char>(src[x] >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<unsigned char>(src[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

}  // namespace

void write_logo(const std::filesystem::path& folder) { write_file(folder / "dezuzirar" / "logo.jpg", encode_jpeg(logo_picture())); }
