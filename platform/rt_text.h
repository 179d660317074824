#pragma once
// Text on images. Fonts are numbered: 8, 14 and 16 are the built-in bitmap
// fonts (8 pixels wide); loaded TrueType fonts get numbers from 32 up.
// Each image keeps its own selected font, colours, print mode and cursor;
// the operations act on the current destination.
#include <cstdint>
#include <string_view>

#include "rt_image.h"

using rt_font = std::int32_t;

// Loads a TrueType file at a pixel size; options may hold "BOLD" (accepted,
// glyphs unchanged). Returns -1 when the font cannot be loaded.
rt_font rt_load_font(std::string_view file, std::int32_t pixel_size, std::string_view options);
// Selects a font on the current destination; an unknown font raises 258.
void rt_set_font(rt_font font, rt_where where = rt_where::current());

enum class RtPrintMode : std::int32_t { fill_background = 1, keep_background = 2, only_background = 3 };
// Print mode of an image (0: the current destination).
void rt_set_print_mode(RtPrintMode mode, rt_image image = 0, rt_where where = rt_where::current());

void rt_color(rt_color32 foreground);
void rt_color(rt_color32 foreground, rt_color32 background);
void rt_locate(std::int32_t row, std::int32_t column);

// Draws the bytes of `text` with the top left corner of the line at (x, y)
// in pixels, in the current font and foreground colour. Bytes are
// Latin-1 code points.
void rt_print_string(std::int32_t x, std::int32_t y, std::string_view text, rt_where where = rt_where::current());
