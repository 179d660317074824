#pragma once
// Text on images. Fonts are numbered: 8, 14 and 16 are the built-in bitmap
// fonts (8 pixels wide; 9, 15 and 17 the same in 9-pixel cells); loaded
// TrueType fonts get numbers from 32 up.
// Each image keeps its own selected font, colours, print mode and cursor;
// the operations act on the current destination. With no destination (no
// screen yet) they raise error 258 and do nothing.
#include <cstdint>
#include <string_view>

#include "rt_image.h"

using rt_font = std::int32_t;

// Loads a TrueType file at a pixel size; options may hold "BOLD" (accepted,
// glyphs unchanged; other options are ignored too). Returns -1, raising no
// error, when the file is missing or unreadable, is no font, or the size is
// below 1.
rt_font rt_load_font(std::string_view file, std::int32_t pixel_size, std::string_view options);
// Selects a font on the current destination; an unknown font raises 258 and
// keeps the font selected before.
void rt_set_font(rt_font font, rt_where where = rt_where::current());

enum class RtPrintMode : std::int32_t { fill_background = 1, keep_background = 2, only_background = 3 };
// Print mode of an image (0: the current destination); a mode outside 1..3
// raises 5.
void rt_set_print_mode(RtPrintMode mode, rt_image image = 0, rt_where where = rt_where::current());

void rt_color(rt_color32 foreground, rt_where where = rt_where::current());
void rt_color(rt_color32 foreground, rt_color32 background, rt_where where = rt_where::current());
// Text cursor, 1-based; a row or column below 1 raises 5.
void rt_locate(std::int32_t row, std::int32_t column, rt_where where = rt_where::current());

// Draws the bytes of `text` with the top left corner of the line at (x, y)
// in pixels, in the current font. Bytes are Latin-1 code points; each glyph
// advances the pen by its own width (no kerning, no line breaks). Glyph
// coverage is blended in the foreground colour (its alpha scales the
// coverage). Print modes: fill_background first paints the line's cells
// (the sum of the advances wide, the font's line high) in the background
// colour, keep_background draws the glyphs only, only_background paints the
// cells only. Clipped to the destination; the cursor does not move.
void rt_print_string(std::int32_t x, std::int32_t y, std::string_view text, rt_where where = rt_where::current());
