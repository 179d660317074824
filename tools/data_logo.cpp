/*
 * Paints the splash and writes it as a quality-90 JPEG. Each letter of the name is looked up in a
 * 5 x 7 bitmap table. Every set cell becomes a coloured square over a grey square 3 pixels down
 * and right, on a white 960 x 540 canvas, with a dark bar below the text.
 */
#include "tools/data_logo.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/data_art.h"
#include "tools/data_canvas.h"
#include "tools/data_files.h"
#include "tools/data_jpeg.h"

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
    // Letters missing from the table, such as the space, give null; logo_picture skips them but
    // still advances by their width.
    return nullptr;
}

Canvas logo_picture() {
    constexpr std::string_view name = "DEZUZI RAR";
    constexpr int cell = 14, advance = 6 * cell;
    Canvas c(960, 540, 0xFFFFFFFFu);
    // Centres the text: 10 characters at 84 pixels each span 840, but the last lacks its one-cell
    // gap, so left = (960 - 840 + 14) / 2 = 67.
    const int left = (960 - static_cast<int>(name.size()) * advance + cell) / 2;
    const int top = 200;
    for (std::size_t k = 0; k < name.size(); ++k) {
        const Glyph* g = glyph(name[k]);
        if (g == nullptr) continue;
        // The value passed to hue_colour rises by 0.05 per character index, the space included,
        // from 0.55 at the first letter.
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

}  // namespace

void write_logo(const std::filesystem::path& folder) {
    const Canvas logo = logo_picture();
    write_file(folder / "dezuzirar" / "logo.jpg", encode_jpeg(logo.pixels.data(), logo.width, logo.height, 90));
}
