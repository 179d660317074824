#include "tools/data_words.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <stdexcept>
#include <string>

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

// The glyph's coverage as the alpha of `colour`, its origin at (x, y).
void blend_glyph(Canvas& canvas, const FT_GlyphSlot glyph, int x, int y, std::uint32_t colour) {
    const FT_Bitmap& bm = glyph->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
        for (unsigned col = 0; col < bm.width; ++col) {
            const unsigned coverage = bm.buffer[static_cast<std::ptrdiff_t>(row) * bm.pitch + col];
            if (coverage == 0) continue;
            const std::uint32_t alpha = (colour >> 24) * coverage / 255;
            canvas.blend(x + glyph->bitmap_left + static_cast<int>(col), y - glyph->bitmap_top + static_cast<int>(row),
                         with_alpha(colour, alpha));
        }
    }
}

void paint_line(Canvas& canvas, FT_Face face, std::string_view text, int left, int baseline, std::uint32_t colour) {
    int pen = left;
    for (char ch : text) {
        if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_RENDER) != 0) continue;
        blend_glyph(canvas, face->glyph, pen, baseline, colour);
        pen += static_cast<int>(face->glyph->advance.x / 64);
    }
}

}  // namespace

void paint_words(Canvas& canvas, const std::filesystem::path& font, std::string_view text, double centre_x,
                 double baseline_y, int pixel_size, std::uint32_t colour) {
    FreeType ft;
    open_font(ft, font, pixel_size);
    const int left = static_cast<int>(centre_x - text_width(ft.face, text) / 2.0);
    const int baseline = static_cast<int>(baseline_y);
    constexpr std::uint32_t outline = 0xFF101010u;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) paint_line(canvas, ft.face, text, left + dx, baseline + dy, outline);
        }
    }
    paint_line(canvas, ft.face, text, left, baseline, colour);
}
