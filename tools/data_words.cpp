#include "tools/data_words.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/data_canvas.h"

namespace {

struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeType() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

void open_font(FreeType& ft, const std::filesystem::path& font, int pixel_size) {
    if (FT_Init_FreeType(&ft.library) != 0 || FT_New_Face(ft.library, font.c_str(), 0, &ft.face) != 0 ||
        FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(pixel_size)) != 0) {
        throw std::runtime_error("cannot read the font " + font.string());
    }
}

double text_width(FT_Face face, std::string_view text) {
    double width = 0;
    for (char ch : text) {
        if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_DEFAULT) == 0) {
            width += static_cast<double>(face->glyph->advance.x) / 64.0;
        }
    }
    return width;
}

// The words' coverage over the whole canvas, 0..255 a pixel, and the box
// of the pixels the glyphs reached (empty while left > right).
struct Coverage {
    int width;
    int height;
    std::vector<std::uint8_t> at;
    int left = 0, top = 0, right = -1, bottom = -1;

    void reach(int x, int y) {
        if (left > right) {
            left = right = x;
            top = bottom = y;
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }

    std::uint8_t get(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return at[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// The glyph's coverage, its origin at (x, y); where glyphs overlap the
// larger counts.
void cover_glyph(Coverage& cover, const FT_GlyphSlot glyph, int x, int y) {
    const FT_Bitmap& bm = glyph->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
        for (unsigned col = 0; col < bm.width; ++col) {
            const int cx = x + glyph->bitmap_left + static_cast<int>(col);
            const int cy = y - glyph->bitmap_top + static_cast<int>(row);
            if (cx < 0 || cy < 0 || cx >= cover.width || cy >= cover.height) continue;
            std::uint8_t& c = cover.at[static_cast<std::size_t>(cy) * static_cast<std::size_t>(cover.width) +
                                       static_cast<std::size_t>(cx)];
            c = std::max(c, bm.buffer[static_cast<std::ptrdiff_t>(row) * bm.pitch + col]);
            cover.reach(cx, cy);
        }
    }
}

void cover_line(Coverage& cover, FT_Face face, std::string_view text, int left, int baseline) {
    int pen = left;
    for (char ch : text) {
        if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_RENDER) != 0) continue;
        cover_glyph(cover, face->glyph, pen, baseline);
        pen += static_cast<int>(face->glyph->advance.x / 64);
    }
}

// Coverage in quarters: the words' edges take a handful of shades over
// each colour beneath them, so the sheets keep to a palette.
std::uint32_t quantised(unsigned coverage) { return (coverage * 4 + 127) / 255 * 255 / 4; }

// The outline is the coverage grown by a pixel each way; the words are
// laid over it once, each from its own coverage. Only the words' box,
// grown by that pixel, can change.
void paint_coverage(Canvas& canvas, const Coverage& cover, std::uint32_t colour, std::uint32_t outline) {
    if (cover.left > cover.right) return;
    const int x_end = std::min(cover.right + 1, cover.width - 1);
    const int y_end = std::min(cover.bottom + 1, cover.height - 1);
    for (int y = std::max(cover.top - 1, 0); y <= y_end; ++y) {
        for (int x = std::max(cover.left - 1, 0); x <= x_end; ++x) {
            unsigned grown = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) grown = std::max<unsigned>(grown, cover.get(x + dx, y + dy));
            }
            if (grown == 0) continue;
            canvas.blend(x, y, with_alpha(outline, quantised(grown)));
            const std::uint32_t fill = quantised(cover.get(x, y));
            if (fill != 0) canvas.blend(x, y, with_alpha(colour, fill));
        }
    }
}

}  // namespace

void paint_words(Canvas& canvas, const std::filesystem::path& font, std::string_view text, double centre_x,
                 double baseline_y, int pixel_size, std::uint32_t colour) {
    FreeType ft;
    open_font(ft, font, pixel_size);
    const int left = static_cast<int>(centre_x - text_width(ft.face, text) / 2.0);
    Coverage cover{canvas.width, canvas.height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height))};
    cover_line(cover, ft.face, text, left, static_cast<int>(baseline_y));
    paint_coverage(canvas, cover, colour, 0xFF101010u);
}
