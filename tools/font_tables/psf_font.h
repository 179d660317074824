#pragma once
// A Linux console font in PSF version 1 (plain or gzip-compressed): 256 or
// 512 glyphs 8 pixels wide, one byte a row, and a table of the Unicode code
// points each glyph shows.
#include <cstdint>
#include <string>
#include <vector>

struct PsfFont {
    std::int32_t rows = 0;                      // glyph height in pixels
    std::vector<std::uint8_t> bitmaps;          // glyph after glyph, one byte a row
    std::vector<std::vector<char32_t>> unicode;  // code points shown by each glyph
};

// Reads a PSF1 font with a Unicode table; throws std::runtime_error with
// the reason when the file is missing or is no such font.
PsfFont read_psf_font(const std::string& path);

// The glyph that shows code point `cp`, or -1 when the font has none.
std::int32_t psf_glyph_of(const PsfFont& font, char32_t cp);
