#pragma once
// UTF-8 text on the current destination, in the font that destination has
// selected (read afresh at every call): the built-in bitmap fonts 8, 14 and
// 16 (code points 0..255, each glyph 8 pixels wide) or a loaded TrueType
// font (32 and up, blended in the text colour).
// Only glyph pixels are drawn: no background, whatever the print mode, and
// no line breaks. Nothing is cached between calls.
//
// Other built-in numbers (9, 15, 17) have no table here: text in them places
// nothing and their height and ascent are 0. A font number that names no
// loaded font places nothing either.
#include <cstdint>
#include <string_view>

// Draws `text` (its first `length` bytes, at most the whole view) with the
// top of the line at (x, y), kerning on. max_width 0 is no limit; a glyph
// that would end past x + max_width is neither drawn nor counted, and the
// text stops there. Returns the width placed.
std::int32_t print_utf8_text(std::int32_t x, std::int32_t y, std::string_view text, std::int64_t length,
                             std::uint32_t colour, std::int32_t max_width);

// The width print_utf8_text would return for the same text and limit.
std::int32_t measure_utf8_text(std::string_view text, std::int64_t length, std::int32_t max_width);

// The common routine: kerning and draw are flags (non-zero = on).
std::int32_t render_utf8_text(std::int32_t x, std::int32_t y, std::string_view text, std::int64_t length,
                              std::int32_t kerning, std::int32_t draw, std::uint32_t colour,
                              std::int32_t max_width);

// Metrics of the destination's font in pixels: built-in 8, 14 and 16 have
// fixed values; loaded fonts take theirs from the face.
std::int32_t utf8_font_height();
std::int32_t utf8_font_ascent();
std::int32_t utf8_line_spacing();

// Design units of the destination's loaded font to pixels, through a
// 32-bit float ratio, truncated; 0 without a loaded font.
std::int32_t font_units_to_pixels(std::int64_t units);

