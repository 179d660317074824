// The UTF-8 text printer on the built-in bitmap fonts and on loaded fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "headless.h"
#include "platform/font_store.h"
#include "platform/image_store.h"
#include "platform/rt_text.h"
#include "render/text_printer.h"

namespace {

// Path of the loaded font used by most loaded-font tests; only the metrics test asserts that the
// load succeeded, and the others take the handle as it comes.
constexpr const char* vl_gothic = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
// Loaded only where a test needs a kerning pair; a return below 32 is read as a failed load, and
// those checks are then dropped or skipped.
constexpr const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // has a kerning table
// Every fresh image is filled with this colour and all checks compare pixels exactly, so any pixel
// not equal to it counts as drawn.
constexpr rt_color32 paper = 0xFF203040u;
constexpr rt_color32 ink = 0xFFE0C010u;

// The expected glyphs come from FreeType itself, on the destination's face.
FT_Face dest_face() { return font_store_face(rt_dest_font()); }

// Each test starts from a reset headless platform with a W by H paper image as the destination;
// helpers that print elsewhere switch the destination back to it.
class TextPrinter : public testing::Test {
protected:
    static constexpr std::int32_t W = 200;
    static constexpr std::int32_t H = 100;

    void SetUp() override {
        headless_reset();
        // The image is made before it becomes the destination, so every print in a test lands on
        // it unless a helper switches.
        image = new_paper();
        rt_set_dest(image);
    }

    static rt_image new_paper() {
        const rt_image im = rt_new_image(W, H, 32);
        // The image is created with 32-bit pixels, so W * H colour values cover it exactly.
        std::fill(rt_image_pixels(im), rt_image_pixels(im) + W * H, paper);
        return im;
    }

    // Row-major lookup with no bounds check; callers keep x in 0..W-1 and y in 0..H-1.
    std::uint32_t pixel(std::int32_t x, std::int32_t y) const { return rt_image_pixels(image)[y * W + x]; }
    std::vector<std::uint32_t> pixels(rt_image im) const {
        return std::vector<std::uint32_t>(rt_image_pixels(im), rt_image_pixels(im) + W * H);
    }

    // Prints on a fresh paper image of its own; returns the pixels.
    std::vector<std::uint32_t> printed(rt_font font, std::string_view text, std::int32_t* width = nullptr) {
        // A separate image per call lets two prints be compared as whole pixel vectors without
        // clearing in between.
        const rt_image im = new_paper();
        rt_set_dest(im);
        rt_set_font(font);
        // A max width of 0 means no limit, as the width-limit cases show with "ABC" at 0 giving
        // 24.
        const std::int32_t w = print_utf8_text(4, 4, text, static_cast<std::int64_t>(text.size()), ink, 0);
        if (width != nullptr) *width = w;
        // Only the destination is restored; the font stays set to `font` for what follows.
        rt_set_dest(image);
        return pixels(im);
    }

    // The pixels of built-in glyph `code` drawn at (x, y + 2), as the table has them.
    void expect_builtin_glyph(std::int32_t rows, std::uint8_t code, std::int32_t x, std::int32_t y) const {
        // The table holds rows * 8 bytes, one per pixel of an 8-wide cell, and any nonzero byte
        // means ink.
        const std::uint8_t* glyph = rt_builtin_glyph_ink(rows, code);
        for (std::int32_t r = 0; r < rows; ++r) {
            for (std::int32_t c = 0; c < 8; ++c) {
                ASSERT_EQ(pixel(x + c, y + 2 + r), glyph[r * 8 + c] ? ink : paper) << "row " << r << " col " << c;
            }
        }
    }

    std::int32_t changed_pixels() const {
        std::int32_t n = 0;
        // Zero means no print touched the image.
        for (std::int32_t i = 0; i < W * H; ++i) n += rt_image_pixels(image)[i] != paper;
        return n;
    }

    rt_image image = rt_no_image;
};

TEST_F(TextPrinter, BuiltInFontsDrawTheirTableRowsTwoPixelsBelowY) {
    for (const std::int32_t font : {8, 14, 16}) {
        SCOPED_TRACE(font);
        std::fill(rt_image_pixels(image), rt_image_pixels(image) + W * H, paper);
        rt_set_font(font);
        rt_set_print_mode(RtPrintMode::fill_background);  // never paints a background here
        // Four bytes decode to three code points, 'A', 'g' and U+00E9, each 8 pixels wide: 3 * 8 =
        // 24, placed at x 10, 18 and 26.
        EXPECT_EQ(print_utf8_text(10, 20, "Ag\xC3\xA9", 4, ink, 0), 24);
        expect_builtin_glyph(font, 'A', 10, 20);
        expect_builtin_glyph(font, 'g', 18, 20);
        expect_builtin_glyph(font, 0xE9, 26, 20);  // U+00E9 is glyph 233
        // Nothing outside the glyph cells.
        for (std::int32_t y = 0; y < H; ++y) {
            for (std::int32_t x = 0; x < W; ++x) {
                // The only area allowed to change is x 10..33 by font rows from y 22, so a painted
                // background would fail here.
                if (x >= 10 && x < 34 && y >= 22 && y < 22 + font) continue;
                ASSERT_EQ(pixel(x, y), paper) << x << "," << y;
            }
        }
    }
}

TEST_F(TextPrinter, BuiltInFontsPlotTheColourUnblendedByAnything) {
    rt_set_font(16);
    // With blending off the pixel takes the colour's own alpha 0x40 instead of mixing it with the
    // paper.
    rt_dest()->blend = false;  // takes the colour as it comes
    print_utf8_text(0, 0, "H", 1, 0x40112233u, 0);
    const std::uint8_t* glyph = rt_builtin_glyph_ink(16, 'H');
    for (std::int32_t r = 0; r < 16; ++r) {
        for (std::int32_t c = 0; c < 8; ++c) ASSERT_EQ(pixel(c, 2 + r), glyph[r * 8 + c] ? 0x40112233u : paper);
    }
}

TEST_F(TextPrinter, BuiltInFontsSkipCodePointsAbove255WithoutAdvancing) {
    rt_set_font(16);
    // a kana, an ill-formed byte and U+0100 take no room
    EXPECT_EQ(print_utf8_text(10, 20, "A\xE3\x81\x82\x80\xC4\x80" "B", 8, ink, 0), 16);
    expect_builtin_glyph(16, 'A', 10, 20);
    expect_builtin_glyph(16, 'B', 18, 20);
}

TEST_F(TextPrinter, BuiltInFontsWithoutATableHereDrawNothing) {
    for (const std::int32_t font : {9, 15, 17}) {
        rt_set_font(font);
        EXPECT_EQ(print_utf8_text(0, 0, "ABC", 3, ink, 0), 0);
        EXPECT_EQ(utf8_font_height(), 0);
        EXPECT_EQ(utf8_font_ascent(), 0);
        // The line spacing still equals the font number even though no glyph table exists for it.
        EXPECT_EQ(utf8_line_spacing(), font);
    }
    EXPECT_EQ(changed_pixels(), 0);
}

TEST_F(TextPrinter, MetricsOfTheBuiltInAndLoadedFonts) {
    struct Row {
        rt_font font;
        std::int32_t height, ascent, spacing;
    };
    const rt_font vl24 = rt_load_font(vl_gothic, 24, "BOLD");  // 1000 units: ascender 860, descender -140
    ASSERT_GE(vl24, 32);
    // The loaded row follows the truncating conversion: ascent 24 * 860 / 1000 = 20.64, giving 20,
    // and height 24 * (860 + 140) / 1000 = 24.
    std::vector<Row> rows{{8, 9, 9, 8}, {14, 15, 13, 14}, {16, 17, 14, 16}, {vl24, 24, 20, 26}};
    const rt_font dv50 = rt_load_font(dejavu, 50, "");  // 2048 units: 1901, -483, line 2384
    // DejaVu: ascent 50 * 1901 / 2048 = 46.4, giving 46; height 50 * (1901 + 483) / 2048 = 58.2,
    // giving 58.
    if (dv50 >= 32) rows.push_back({dv50, 58, 46, 60});
    for (const Row& r : rows) {
        rt_set_font(r.font);
        EXPECT_EQ(utf8_font_height(), r.height) << r.font;
        EXPECT_EQ(utf8_font_ascent(), r.ascent) << r.font;
        EXPECT_EQ(utf8_line_spacing(), r.spacing) << r.font;
    }
    rt_set_font(vl24);
    EXPECT_EQ(font_units_to_pixels(-999), -23);  // 24 * -0.999 truncated toward zero
    rt_set_font(16);
    // A built-in font has no design units, so any value converts to 0.
    EXPECT_EQ(font_units_to_pixels(1000), 0);
}

TEST_F(TextPrinter, WidthLimitsStopBeforeTheGlyphThatWouldOverrun) {
    struct Case {
        const char* text;
        std::int32_t max_width;
        std::int32_t width;
    };
    // With 8-pixel glyphs a limit of 23 admits two (16) but not the third (24); 7 and -1 admit
    // none; 0 admits all; the kana adds nothing, so only 'A' fits in 8.
    const Case cases[] = {
        {"ABC", 0, 24},  {"ABC", 24, 24}, {"ABC", 23, 16}, {"ABC", 16, 16}, {"ABC", 7, 0},
        {"ABC", -1, 0},  {"", 0, 0},      {"\xE3\x81\x82" "AB", 8, 8},  // the kana places nothing
    };
    rt_set_font(16);
    for (const Case& c : cases) {
        const auto length = static_cast<std::int64_t>(std::string_view(c.text).size());
        EXPECT_EQ(print_utf8_text(50, 30, c.text, length, ink, c.max_width), c.width) << c.text << " " << c.max_width;
        // Measuring must stop at the same glyph as printing for every limit.
        EXPECT_EQ(measure_utf8_text(c.text, length, c.max_width), c.width) << c.text << " " << c.max_width;
    }
    // Only the glyphs counted were drawn: "AB" twice at (50, 30).
    std::fill(rt_image_pixels(image), rt_image_pixels(image) + W * H, paper);
    print_utf8_text(50, 30, "ABC", 3, ink, 23);
    expect_builtin_glyph(16, 'A', 50, 30);
    expect_builtin_glyph(16, 'B', 58, 30);
    // Column 66 is where 'C' would begin, 50 + 2 * 8, so paper there shows the cut glyph was not
    // drawn.
    for (std::int32_t y = 0; y < H; ++y) ASSERT_EQ(pixel(66, y), paper);
}

TEST_F(TextPrinter, LengthCountsBytesAndNeverReadsPastTheText) {
    rt_set_font(8);
    // The length counts bytes: two bytes give two glyphs, 16 pixels.
    EXPECT_EQ(measure_utf8_text("ABCD", 2, 0), 16);
    EXPECT_EQ(measure_utf8_text("ABCD", 0, 0), 0);
    EXPECT_EQ(measure_utf8_text("ABCD", -5, 0), 0);
    // The length is capped by the view's three bytes, giving 3 * 8 = 24 rather than reading on.
    EXPECT_EQ(measure_utf8_text(std::string_view("ABCD", 3), 1000, 0), 24);
}

TEST_F(TextPrinter, LoadedFontGlyphsHangFromTheBaselineAtAscentBelowY) {
    const rt_font font = rt_load_font(vl_gothic, 50, "BOLD");
    rt_set_font(font);
    const FT_Face face = dest_face();
    ASSERT_EQ(FT_Load_Char(face, 'H', FT_LOAD_RENDER), 0);
    const std::int32_t left = face->glyph->bitmap_left;
    const std::int32_t top = face->glyph->bitmap_top;
    const std::int32_t w = static_cast<std::int32_t>(face->glyph->bitmap.width);
    const std::int32_t h = static_cast<std::int32_t>(face->glyph->bitmap.rows);
    // FreeType advances are 26.6 fixed point; dividing by 64 gives whole pixels.
    const std::int32_t advance = static_cast<std::int32_t>(face->glyph->advance.x / 64);

    EXPECT_EQ(print_utf8_text(30, 10, "H", 1, ink, 0), advance);
    const std::int32_t x1 = 30 + left;
    // The baseline lies at y + ascent, and bitmap_top counts up from it, so the bitmap's top row
    // is at y + ascent - top.
    const std::int32_t y1 = 10 + utf8_font_ascent() - top;
    std::int32_t inked = 0;
    for (std::int32_t y = 0; y < H; ++y) {
        for (std::int32_t x = 0; x < W; ++x) {
            const bool inside = x >= x1 && x < x1 + w && y >= y1 && y < y1 + h;
            if (!inside) {
                ASSERT_EQ(pixel(x, y), paper) << x << "," << y;
            }
            // Only fully covered pixels equal the ink exactly; more than 100 of them shows a real
            // glyph was drawn inside the box.
            inked += inside && pixel(x, y) == ink;  // full coverage gives the colour itself
        }
    }
    EXPECT_GT(inked, 100);
}

TEST_F(TextPrinter, TheColoursAlphaScalesTheCoverage) {
    const rt_font font = rt_load_font(vl_gothic, 24, "BOLD");
    const auto raw_alphas = [&](rt_color32 colour) {
        const rt_image im = new_paper();
        rt_set_dest(im);
        rt_set_font(font);
        // Blending off lets the plotted alpha be read back raw as the scaled coverage.
        rt_dest()->blend = false;  // the plotted colour lands as it is
        print_utf8_text(0, 0, "W", 1, colour, 0);
        std::vector<std::uint32_t> px = pixels(im);
        rt_set_dest(image);
        return px;
    };
    const std::vector<std::uint32_t> full = raw_alphas(0xFF123456u);
    const std::vector<std::uint32_t> half = raw_alphas(0x80123456u);
    const std::vector<std::uint32_t> none = raw_alphas(0x00123456u);
    std::int32_t solid = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == paper) {
            // A pixel the full-alpha glyph left alone must stay untouched at half alpha too.
            ASSERT_EQ(half[i], paper);
            continue;
        }
        const std::uint32_t coverage = full[i] >> 24;
        ASSERT_EQ(full[i] & 0xFFFFFFu, 0x123456u);
        // Half alpha is coverage * 128 / 255 truncated: coverage 255 gives 128, coverage 100 gives
        // 50.19, so 50.
        ASSERT_EQ(half[i] >> 24, static_cast<std::uint32_t>(static_cast<float>(coverage) * (128.0f / 255.0f)));
        ASSERT_EQ(none[i], 0x00123456u);  // alpha 0 everywhere the bitmap lies
        solid += coverage == 255;
        if (coverage == 255) {
            ASSERT_EQ(half[i] >> 24, 128u);
        }
    }
    EXPECT_GT(solid, 20);

    // Blended normally, alpha 0 leaves the picture as it was.
    rt_set_font(font);
    // The fixture image still blends, since only the helper's images had blending turned off, so a
    // zero-alpha colour changes nothing.
    print_utf8_text(0, 0, "W", 1, 0x00FFFFFFu, 0);
    EXPECT_EQ(changed_pixels(), 0);
}

TEST_F(TextPrinter, IllFormedBytesGiveOneReplacementEach) {
    const rt_font font = rt_load_font(vl_gothic, 24, "BOLD");
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes, same_as;
    };
    const Case cases[] = {
        {"\xE3\x81" "A", fffd + "A"},                // cut short: the breaking byte starts afresh
        {"\x80", fffd},                                // stray continuation byte
        {"\xED\xA0\x80", fffd + fffd + fffd},          // an encoded surrogate
        {"\xC0\xAF", fffd + fffd},                     // overlong
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // above U+10FFFF
        {"A\xE3\x81", "A"},                            // open at the end: nothing
        {"\xE0\x9F\x80" "A", fffd + fffd + fffd + "A"},
    };
    for (const Case& c : cases) {
        std::int32_t w1 = 0;
        std::int32_t w2 = 0;
        // Both strings print on fresh images of their own, so equal vectors mean the same glyphs
        // at the same places.
        EXPECT_EQ(printed(font, c.bytes, &w1), printed(font, c.same_as, &w2)) << testing::PrintToString(c.bytes);
        EXPECT_EQ(w1, w2);
        // A positive width keeps the comparison from passing on two empty prints.
        EXPECT_GT(w1, 0);
    }
}

TEST_F(TextPrinter, WellFormedSequencesOfEveryLengthDecode) {
    const rt_font font = rt_load_font(vl_gothic, 24, "BOLD");
    rt_set_font(font);
    const FT_Face face = dest_face();
    std::int32_t expected = 0;
    // One code point for each UTF-8 length, 1 to 4 bytes, adding up to the 10 bytes measured
    // below.
    for (const char32_t cp : {U'A', U'\u00E9', U'\u30B2', U'\U00020B9F'}) {
        ASSERT_EQ(FT_Load_Char(face, cp, FT_LOAD_DEFAULT), 0);
        expected += static_cast<std::int32_t>(face->glyph->advance.x / 64);
    }
    EXPECT_EQ(measure_utf8_text("A\xC3\xA9\xE3\x82\xB2\xF0\xA0\xAE\x9F", 10, 0), expected);
}

TEST_F(TextPrinter, LoadedFontLimitUsesTheBitmapWidthNotTheAdvance) {
    const rt_font font = rt_load_font(vl_gothic, 50, "BOLD");
    rt_set_font(font);
    const FT_Face face = dest_face();
    ASSERT_EQ(FT_Load_Char(face, 'H', FT_LOAD_RENDER), 0);
    const std::int32_t h_advance = static_cast<std::int32_t>(face->glyph->advance.x / 64);
    ASSERT_EQ(FT_Load_Char(face, '.', FT_LOAD_RENDER), 0);
    const std::int32_t dot_width = static_cast<std::int32_t>(face->glyph->bitmap.width);
    const std::int32_t dot_advance = static_cast<std::int32_t>(face->glyph->advance.x / 64);
    ASSERT_LT(dot_width, dot_advance);

    // The limit is checked against the dot's ink width, not its advance, so this is the smallest
    // limit that still places the dot.
    const std::int32_t fits = h_advance + dot_width;
    // Once placed, the dot counts its full advance, which goes past the limit.
    EXPECT_EQ(measure_utf8_text("H.", 2, fits), h_advance + dot_advance);  // placed, counted in full
    EXPECT_EQ(print_utf8_text(5, 5, "H.", 2, ink, fits), h_advance + dot_advance);
    EXPECT_EQ(measure_utf8_text("H.", 2, fits - 1), h_advance);
    EXPECT_EQ(print_utf8_text(5, 5, "H.", 2, ink, fits - 1), h_advance);
}

// DejaVu Sans (2.37, Debian 12's) at 50 pixels: A and V each advance
// 1401 / 2048 x 50 = 34.2 -> 34 pixels, so "AV" without kerning is 68 wide.
// FreeType reports the pair's kerning as -192 (in 1/64 pixel: -3 pixels);
// read as design units it is 50 x (-192 / 2048) = -4.6875 -> -4, so the
// player sees "AV" 64 pixels wide (65 if it were taken as pixels).
TEST_F(TextPrinter, KerningIsAddedThroughTheDesignUnitConversion) {
    const rt_font font = rt_load_font(dejavu, 50, "");
    if (font < 32) GTEST_SKIP() << "DejaVu Sans (fonts-dejavu-core) is not installed";
    rt_set_font(font);
    const FT_Face face = dest_face();
    ASSERT_TRUE(FT_HAS_KERNING(face));
    ASSERT_EQ(face->units_per_EM, 2048);
    FT_Vector kern{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, 'A'), FT_Get_Char_Index(face, 'V'), FT_KERNING_DEFAULT, &kern);
    // Guards the worked numbers above; another kerning value would change the expected 64.
    ASSERT_EQ(kern.x, -192) << "another DejaVu Sans: work the example out again";

    // Without kerning: 34 + 34 = 68.
    EXPECT_EQ(render_utf8_text(0, 0, "AV", 2, 0, 0, 0, 0), 68);  // kerning off
    // 68 plus the converted kerning of -4 gives 64.
    EXPECT_EQ(measure_utf8_text("AV", 2, 0), 64);
    EXPECT_EQ(print_utf8_text(0, 0, "AV", 2, ink, 0), 64);
}

}  // namespace
