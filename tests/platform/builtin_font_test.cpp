// The built-in glyph tables derived from the console fonts, and the platform
// printer drawing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/font_store.h"
#include "platform/headless/headless.h"
#include "platform/image_store.h"
#include "platform/rt_text.h"

namespace {

// Glyphs hold one byte per pixel, 8 bytes a row, and any nonzero byte is ink.
std::int32_t ink_count(const std::uint8_t* glyph, std::int32_t rows) {
    return static_cast<std::int32_t>(std::count_if(glyph, glyph + rows * 8, [](std::uint8_t b) { return b != 0; }));
}

bool same_glyph(const std::uint8_t* a, const std::uint8_t* b, std::int32_t rows) {
    return std::memcmp(a, b, static_cast<std::size_t>(rows) * 8) == 0;
}

// For each height 8, 14 and 16, all 256 codes give a glyph. C0 and C1 control codes, space and
// 0xA0 are blank, and every other code has ink. Any other height, such as 9 or 0, gives nullptr.
TEST(BuiltinGlyphs, PrintableLatin1HasInkAndControlCodesAreBlank) {
    for (const std::int32_t rows : {8, 14, 16}) {
        for (std::int32_t code = 0; code < 256; ++code) {
            const std::uint8_t* glyph = rt_builtin_glyph_ink(rows, static_cast<std::uint8_t>(code));
            ASSERT_NE(glyph, nullptr);
            const bool control = code < 32 || (code >= 127 && code < 160);
            const bool blank = control || code == ' ' || code == 0xA0;
            if (blank) {
                EXPECT_EQ(ink_count(glyph, rows), 0) << rows << " rows, code " << code;
            } else {
                EXPECT_GT(ink_count(glyph, rows), 0) << rows << " rows, code " << code;
            }
        }
    }
    EXPECT_EQ(rt_builtin_glyph_ink(9, 'A'), nullptr);
    EXPECT_EQ(rt_builtin_glyph_ink(0, 'A'), nullptr);
}

TEST(BuiltinGlyphs, GlyphsAreTheirOwnLetters) {
    for (const std::int32_t rows : {8, 16}) {
        const auto g = [rows](std::uint8_t code) { return rt_builtin_glyph_ink(rows, code); };
        EXPECT_FALSE(same_glyph(g('e'), g(0xE9), rows));  // é carries its accent
        EXPECT_FALSE(same_glyph(g('O'), g('0'), rows));
        EXPECT_FALSE(same_glyph(g('l'), g('1'), rows));
        // 'I' and '-' are symmetric strokes: one filled row for '-', a
        // vertical run in the middle columns for 'I'.
        std::int32_t dash_rows = 0;
        // Counts the rows of '-' that have any ink; a dash may use at most two.
        for (std::int32_t r = 0; r < rows; ++r) dash_rows += ink_count(g('-') + r * 8, 1) > 0;
        EXPECT_LE(dash_rows, 2);
        std::int32_t bar_rows = 0;
        // A row counts for 'I' when either middle column (3 or 4) has ink.
        for (std::int32_t r = 0; r < rows; ++r) bar_rows += g('I')[r * 8 + 3] != 0 || g('I')[r * 8 + 4] != 0;
        EXPECT_GE(bar_rows, rows / 2);
    }
}

TEST(BuiltinGlyphs, FourteenRowsAreTheSixteenRowGlyphLessItsFirstAndLastRow) {
    for (std::int32_t code = 0; code < 256; ++code) {
        const std::uint8_t* g16 = rt_builtin_glyph_ink(16, static_cast<std::uint8_t>(code));
        // The 14-row glyph is the 16-row glyph's storage starting one row in. Reading 14 rows from
        // there skips both its first and last rows.
        EXPECT_EQ(rt_builtin_glyph_ink(14, static_cast<std::uint8_t>(code)), g16 + 8);
    }
}

TEST(BuiltinGlyphs, ThePlatformPrinterDrawsTheTablesInItsCells) {
    headless_reset();
    constexpr std::int32_t W = 64;
    constexpr std::int32_t H = 24;
    constexpr rt_color32 paper = 0xFF000000u;
    constexpr rt_color32 red = 0xFFFF0000u;
    // Even font numbers use 8-pixel cells. Odd ones use 9-pixel cells whose ninth column stays
    // paper, so for font 9 'g' starts at column 9 past x = 3. Because the background is kept, a
    // pixel may be red only where the table for the font's height has ink.
    for (const rt_font font : {8, 9, 14, 15, 16, 17}) {
        SCOPED_TRACE(font);
        const rt_image im = rt_new_image(W, H, 32);
        std::fill(rt_image_pixels(im), rt_image_pixels(im) + W * H, paper);
        rt_set_dest(im);
        rt_set_font(font);
        rt_set_print_mode(RtPrintMode::keep_background);
        rt_color(red);
        rt_print_string(3, 2, "Hg");
        const std::int32_t rows = font_store_metrics(font).height;
        const std::int32_t cell = font % 2 == 0 ? 8 : 9;
        const std::uint32_t* px = rt_image_pixels(im);
        for (std::int32_t y = 0; y < H; ++y) {
            for (std::int32_t x = 0; x < W; ++x) {
                std::uint32_t want = paper;
                const std::int32_t col = x - 3;
                const std::int32_t row = y - 2;
                if (row >= 0 && row < rows && col >= 0 && col % cell < 8 && col < 2 * cell) {
                    const char ch = col < cell ? 'H' : 'g';
                    want = rt_builtin_glyph_ink(rows, static_cast<std::uint8_t>(ch))[row * 8 + col % cell] ? red : paper;
                }
                ASSERT_EQ(px[y * W + x], want) << x << "," << y;
            }
        }
    }
    // The drawing must not have raised any error box.
    EXPECT_TRUE(headless_error_boxes().empty());
}

}  // namespace
