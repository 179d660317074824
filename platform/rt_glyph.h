#pragma once
// The glyphs of the fonts one by one, for a text printer that places them
// by rules of its own (rt_print_string has the platform's). Nothing here
// draws, and a loaded font's glyph is rendered afresh at every call.
#include <cstddef>
#include <cstdint>

#include "rt_text.h"

// Fonts from this number up are loaded TrueType fonts; below it built-in.
constexpr rt_font rt_first_loaded_font = 32;

// The font the current destination has selected; 0 with no destination.
rt_font rt_dest_font();

// The ink of a built-in glyph with `rows` rows (8, 14 or 16) for code point
// `code`: rows * 8 bytes, one a pixel, row by row, non-zero = ink; nullptr
// for any other row count.
const std::uint8_t* rt_builtin_glyph_ink(std::int32_t rows, std::uint8_t code);

// A loaded font as its file gives it, in design units, and the pixel size it
// was loaded at; all zeros for any other font number (a loaded font always
// has design units).
struct RtFaceMetrics {
    std::int64_t units_per_em = 0;
    std::int64_t ascender = 0;
    std::int64_t descender = 0;  // negative below the baseline
    std::int64_t line_height = 0;
    std::int32_t pixel_size = 0;
    bool has_kerning = false;
};
RtFaceMetrics rt_face_metrics(rt_font font);

// A loaded font's glyph for a code point; 0 when it has none (glyph 0 is
// the font's "missing" glyph, rendered like any other).
using rt_glyph = std::uint32_t;
rt_glyph rt_glyph_of(rt_font font, char32_t code_point);

// The kerning between two glyphs at the loaded size, in 1/64 pixel; 0 for
// a pair without any.
std::int64_t rt_glyph_kerning(rt_font font, rt_glyph left, rt_glyph right);

// A rendered glyph: its coverage bitmap has its top left corner at
// (pen + left, baseline - top); the pen then moves by `advance` pixels.
struct RtGlyphImage {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;  // bitmap columns
    std::int32_t rows = 0;
    std::int64_t advance = 0;
    // Coverage rows `pitch` bytes apart, top row first; nullptr when the
    // bitmap comes in a form without coverage (it is placed, not drawn).
    const std::uint8_t* bits = nullptr;
    std::int32_t pitch = 0;
    bool one_bit = false;  // 8 pixels a byte, the leftmost in the high bit
};

// Renders a loaded font's glyph. False when it cannot be loaded or
// rendered, and for a damaged glyph far larger than the font (bounded as
// the glyph cache bounds it); such a glyph is neither placed nor counted.
// The image stays valid until the font renders its next glyph.
bool rt_render_glyph(rt_font font, rt_glyph glyph, RtGlyphImage& out);

// Coverage 0..255 of the glyph image's pixel (row r, column c).
inline std::uint32_t rt_glyph_coverage(const RtGlyphImage& g, std::int32_t r, std::int32_t c) {
    const std::uint8_t* row = g.bits + static_cast<std::ptrdiff_t>(r) * g.pitch;
    if (g.one_bit) return (row[c >> 3] & (0x80u >> (c & 7))) != 0 ? 255u : 0u;
    return row[c];
}
