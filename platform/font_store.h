#pragma once
// Inside the platform: the fonts behind the font numbers.
//
// Built-in bitmap fonts: 8, 14 and 16 (cells 8 pixels wide and as many rows
// high as the number), and 9, 15 and 17, the same glyphs in cells 9 pixels
// wide. Their glyphs come from two tables, one of 8-row and one of 16-row
// glyphs; font 14 shows rows 1..14 of the 16-row glyphs. Loaded TrueType
// fonts get the numbers 32, 33, ... in load order and live until the
// program ends (font_store_reset aside).
//
// A loaded font keeps its whole file in memory, its FreeType face set to the
// pixel size it was loaded at, and a cache of rendered glyphs by Latin-1
// code: a glyph is rendered once per font, however often it is printed.
// rt_glyph.h hands out glyphs by code point, uncached, to a printer of the
// game's own.
//
// Glyph placement: the pen starts at the left edge of the line, the baseline
// lies `ascent` rows below the line's top; a glyph's coverage bitmap has its
// top left corner at (pen + left, baseline - top), and the pen then moves by
// `advance`. The line (the text's background cells) is `height` rows high.
#include <cstdint>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "rt_glyph.h"

struct FontGlyph {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;  // coverage bitmap columns
    std::int32_t rows = 0;   // coverage bitmap rows
    std::int32_t advance = 0;
    const std::uint8_t* coverage = nullptr;  // width * rows bytes, 0..255; null when empty
};

struct FontMetrics {
    std::int32_t ascent = 0;  // line top to baseline
    std::int32_t height = 0;  // rows of a text line
};

// Loads a TrueType file (read whole into memory) at a pixel size; the new
// font number, or -1 when the file cannot be read or is no usable font.
rt_font font_store_load(std::string_view file, std::int32_t pixel_size);

// True for the built-in font numbers and every loaded font.
bool font_store_known(rt_font font);
bool font_store_is_loaded(rt_font font);

// The FreeType face and pixel size of a loaded font (nullptr / 0 otherwise).
// Loading or rendering a glyph on the face replaces its glyph slot, which
// the glyph cache does not rely on.
FT_Face font_store_face(rt_font font);
std::int32_t font_store_pixel_size(rt_font font);

// The built-in glyph tables, generated at build time from the Linux console
// fonts Lat15-VGA8 and Lat15-VGA16 (Debian console-setup-linux; public
// domain and MIT-style licensed). Glyph n shows code point n (Latin-1); each
// row is 8 bytes, one a pixel, non-zero = ink; control codes are blank.
// rt_builtin_glyph_ink reads them.
extern const std::uint8_t builtin_glyphs_8[256][8][8];
extern const std::uint8_t builtin_glyphs_16[256][16][8];

// Line metrics of a known font; zeros for an unknown one.
FontMetrics font_store_metrics(rt_font font);

// The glyph of a Latin-1 code in a known font (an empty glyph that does not
// advance for an unknown font, or when FreeType cannot render it). The
// reference stays valid until font_store_reset.
const FontGlyph& font_store_glyph(rt_font font, std::uint8_t code);

// Glyph bitmaps are bounded: a glyph wider or taller than four times the
// font's pixel size (and a few pixels more, for small sizes) is refused as
// damaged, and a font's cache holds at most 256 glyphs of twice the pixel
// size each way; what does not fit is refused too. A refused glyph is
// taken as one FreeType cannot render: it draws nothing and does not
// advance the pen. Without the bounds a damaged font of a
// few kilobytes takes seconds and hundreds of megabytes to print a line.
//
// Whether the glyph loaded in `slot` is within the size bound, checked on
// the outline before FreeType renders it (a bitmap glyph by its bitmap).
bool font_glyph_within_bounds(FT_GlyphSlot slot, std::int32_t pixel_size);

// How many glyphs were rendered by FreeType for the cache so far (tests).
std::int64_t font_store_render_count();

// Forgets every loaded font; the next load is number 32 again (tests).
void font_store_reset();
