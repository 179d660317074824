// Fonts and printing on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/font_store.h"
#include "platform/headless/headless.h"
#include "platform/image_store.h"
#include "platform/rt_text.h"

namespace {

// The TrueType file that every loading test opens; these tests expect loading it at 24 and 50
// pixels to succeed.
constexpr const char* vl_gothic = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
// Colours are read as 0xAARRGGBB: channel shift 24 is alpha and 16 is red. The paper is opaque,
// with red 0x20, green 0x30 and blue 0x40.
constexpr rt_color32 paper = 0xFF203040u;
constexpr rt_color32 red = 0xFFFF0000u;
constexpr rt_color32 blue = 0xFF0000FFu;

// Both corners are inclusive, so a box with x1 = 10 and x2 = 57 is 48 pixels wide.
struct Box {
    std::int32_t x1, y1, x2, y2;  // inclusive
    bool contains(std::int32_t x, std::int32_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Extracts the 8-bit channel that starts at bit `shift`.
std::uint32_t channel(std::uint32_t c, int shift) { return (c >> shift) & 255u; }

// True when every channel of c lies between those of a and b.
bool between(std::uint32_t c, std::uint32_t a, std::uint32_t b) {
    // Walks the four bytes at shifts 0, 8, 16 and 24. Because min and max are taken, the order of
    // a and b does not matter. For paper and red, red must lie in 0x20..0xFF, green in 0x00..0x30
    // and blue in 0x00..0x40.
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t lo = std::min(channel(a, shift), channel(b, shift));
        const std::uint32_t hi = std::max(channel(a, shift), channel(b, shift));
        if (channel(c, shift) < lo || channel(c, shift) > hi) return false;
    }
    return true;
}

// Each test starts from a reset backend with a fresh 240 x 120 image filled with paper and set as
// the destination.
class FontTest : public ::testing::Test {
protected:
    static constexpr std::int32_t W = 240;
    static constexpr std::int32_t H = 120;

    void SetUp() override {
        // Reset runs first so that error boxes from earlier tests are gone; several tests also
        // expect the first loaded font to be 32 again after it.
        headless_reset();
        image = new_paper(W, H);
        rt_set_dest(image);
    }

    // Builds a 32-bit image and sets every pixel to paper, treating the pixel buffer as w x h
    // values in rows.
    static rt_image new_paper(std::int32_t w, std::int32_t h) {
        const rt_image im = rt_new_image(w, h, 32);
        std::uint32_t* px = rt_image_pixels(im);
        for (std::int32_t i = 0; i < w * h; ++i) px[i] = paper;
        return im;
    }

    // Indexes with stride W, so it reads only the fixture image, never the smaller images some
    // tests make.
    std::uint32_t pixel(std::int32_t x, std::int32_t y) const { return rt_image_pixels(image)[y * W + x]; }

    // The line box that printing `text` at (x, y) in `font` covers.
    static Box line_box(rt_font font, std::int32_t x, std::int32_t y, const std::string& text) {
        // The width is the sum of the advances and the height comes from the font metrics. For
        // "HH" at x = 10 with advance a, x2 = 10 + 2a - 1.
        std::int32_t width = 0;
        for (const char ch : text) width += font_store_glyph(font, static_cast<std::uint8_t>(ch)).advance;
        return {x, y, x + width - 1, y + font_store_metrics(font).height - 1};
    }

    // The union of the glyph bitmaps of `text` printed at (x, y): hinted
    // glyphs may stand out of the line box by a row or two.
    static Box ink_box(rt_font font, std::int32_t x, std::int32_t y, const std::string& text) {
        // Starts inverted so that the first glyph sets every edge; an empty text returns this
        // inverted box, which contains no point.
        Box box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        // A glyph's top is measured upward from the baseline, so its first row is baseline - top.
        const std::int32_t baseline = y + font_store_metrics(font).ascent;
        for (const char ch : text) {
            const FontGlyph& g = font_store_glyph(font, static_cast<std::uint8_t>(ch));
            box.x1 = std::min(box.x1, x + g.left);
            box.y1 = std::min(box.y1, baseline - g.top);
            box.x2 = std::max(box.x2, x + g.left + g.width - 1);
            box.y2 = std::max(box.y2, baseline - g.top + g.rows - 1);
            // The pen moves by the advance rather than the bitmap width, the same step that
            // line_box sums.
            x += g.advance;
        }
        return box;
    }

    rt_image image = rt_no_image;
};

TEST_F(FontTest, LoadedFontsAreNumberedFrom32AndBoldChangesNoGlyph) {
    const rt_font large = rt_load_font(vl_gothic, 50, "BOLD");
    const rt_font small = rt_load_font(vl_gothic, 24, "BOLD");
    const rt_font plain = rt_load_font(vl_gothic, 24, "");
    // Handles are given in load order from 32, whatever the size or style.
    EXPECT_EQ(large, 32);
    EXPECT_EQ(small, 33);
    EXPECT_EQ(plain, 34);
    EXPECT_EQ(font_store_pixel_size(large), 50);
    EXPECT_NE(font_store_face(small), nullptr);
    EXPECT_TRUE(headless_error_boxes().empty());

    const FontMetrics m = font_store_metrics(small);
    EXPECT_GT(m.ascent, 0);
    EXPECT_GE(m.height, m.ascent);

    // For each code, including one above 0x7F, BOLD must give exactly the plain bitmaps: the same
    // width, rows, advance and every coverage byte.
    for (const std::uint8_t code : {std::uint8_t{'A'}, std::uint8_t{'g'}, std::uint8_t{0xE9}}) {
        const FontGlyph& b = font_store_glyph(small, code);
        const FontGlyph& p = font_store_glyph(plain, code);
        // ASSERT rather than EXPECT, so that the vector comparison below never reads from a null
        // bitmap.
        ASSERT_NE(b.coverage, nullptr) << int(code);
        ASSERT_EQ(b.width, p.width);
        ASSERT_EQ(b.rows, p.rows);
        EXPECT_EQ(b.advance, p.advance);
        EXPECT_EQ(std::vector<std::uint8_t>(b.coverage, b.coverage + b.width * b.rows),
                  std::vector<std::uint8_t>(p.coverage, p.coverage + p.width * p.rows));
    }
}

TEST_F(FontTest, FontsThatCannotLoadGiveMinusOneWithoutAnErrorUntilSelected) {
    // A real file holding plain text and a zero-length file give two cases that exist on disk but
    // are not fonts.
    const std::string not_a_font = ::testing::TempDir() + "not_a_font.ttf";
    std::FILE* fp = std::fopen(not_a_font.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    std::fputs("plain text, no font\n", fp);
    std::fclose(fp);
    const std::string empty_file = ::testing::TempDir() + "empty.ttf";
    std::fclose(std::fopen(empty_file.c_str(), "wb"));

    const struct {
        std::string file;
        std::int32_t size;
    } cases[] = {
        {"dezuzirar/no_such_font.ttf", 24}, {"", 24},  {"/usr/share/fonts", 24}, {not_a_font, 24},
        {empty_file, 24},                   {vl_gothic, 0}, {vl_gothic, -5},
    };
    // The cases cover a missing path, an empty name, a directory, a file that is not a font, an
    // empty file, and a zero or negative size. Each must return -1.
    for (const auto& c : cases) EXPECT_EQ(rt_load_font(c.file, c.size, "BOLD"), -1) << c.file << " " << c.size;
    EXPECT_TRUE(headless_error_boxes().empty());
    EXPECT_EQ(rt_load_font(vl_gothic, 24, "BOLD"), 32);  // failures used no number

    // The failure shows where the handle is used.
    rt_set_font(-1);
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #258");
    EXPECT_EQ(rt_dest()->font, 16);
}

TEST_F(FontTest, OnlyBuiltInAndLoadedFontsCanBeSelected) {
    // The built-in numbers are accepted silently and the destination takes each one.
    for (const rt_font f : {8, 9, 14, 15, 16, 17}) {
        rt_set_font(f);
        EXPECT_EQ(rt_dest()->font, f);
    }
    EXPECT_TRUE(headless_error_boxes().empty());

    // Every other number below 32, and 32 or 1000 while no font is loaded, raises 258. The font
    // stays at 17, the last value the loop above accepted.
    for (const rt_font f : {-1, 0, 7, 10, 18, 31, 32, 1000}) {
        // Called before every case, so that each bad call is expected to add exactly one box.
        rt_error_forget_places();
        const std::size_t before = headless_error_boxes().size();
        rt_set_font(f);
        ASSERT_EQ(headless_error_boxes().size(), before + 1) << f;
        EXPECT_EQ(headless_error_boxes().back().title, "Unhandled Error #258");
        EXPECT_EQ(rt_dest()->font, 17) << f;
    }
    const rt_font loaded = rt_load_font(vl_gothic, 24, "BOLD");
    rt_set_font(loaded);
    EXPECT_EQ(rt_dest()->font, loaded);
}

TEST_F(FontTest, KeepBackgroundDrawsForegroundInkInsideTheLineBoxOnly) {
    const rt_font font = rt_load_font(vl_gothic, 24, "BOLD");
    rt_set_font(font);
    rt_set_print_mode(RtPrintMode::keep_background);
    rt_color(red, blue);
    rt_print_string(10, 20, "HH");

    const Box box = ink_box(font, 10, 20, "HH");
    const Box line = line_box(font, 10, 20, "HH");
    // "HH" has no descender, so both corners of its ink lie inside the line box.
    EXPECT_EQ(line.x2 - line.x1 + 1, 2 * font_store_glyph(font, 'H').advance);
    EXPECT_TRUE(line.contains(box.x1, box.y1) && line.contains(box.x2, box.y2));
    int full_ink = 0;
    int kept = 0;
    for (std::int32_t y = 0; y < H; ++y) {
        for (std::int32_t x = 0; x < W; ++x) {
            const std::uint32_t c = pixel(x, y);
            if (!box.contains(x, y)) {
                ASSERT_EQ(c, paper) << x << "," << y;
                continue;
            }
            // In keep_background only the foreground is blended by coverage, so no pixel moves
            // toward blue.
            ASSERT_TRUE(between(c, paper, red)) << std::hex << c;  // never the background colour
            full_ink += c == red;
            kept += c == paper;
        }
    }
    // The stems of the two letters are fully covered.
    EXPECT_GT(full_ink, 20);  // the stems of both letters
    // Inside the ink box, untouched paper outnumbers full ink because of the gaps between the
    // stems.
    EXPECT_GT(kept, full_ink);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(FontTest, FillAndOnlyBackgroundPaintTheCells) {
    const rt_font font = rt_load_font(vl_gothic, 24, "BOLD");
    rt_set_font(font);
    rt_color(red, blue);
    const Box box = line_box(font, 30, 40, "Ag");
    const Box ink = ink_box(font, 30, 40, "Ag");
    // The descender of g makes the ink reach below the cells, which lets the loop check both
    // regions.
    EXPECT_GT(ink.y2, box.y2);  // the descender of g hangs below the line

    EXPECT_EQ(rt_dest()->print_mode, 1);  // a new image fills the background
    rt_print_string(30, 40, "Ag");
    bool some_red = false;
    for (std::int32_t y = 0; y < H; ++y) {
        for (std::int32_t x = 0; x < W; ++x) {
            const std::uint32_t c = pixel(x, y);
            // In mode 1 each cell is background blended with foreground. The ink that stands
            // outside the cells blends over the paper, so blue never appears there.
            if (box.contains(x, y)) {
                ASSERT_TRUE(between(c, blue, red)) << std::hex << c;
                some_red = some_red || c == red;
            } else if (ink.contains(x, y)) {
                ASSERT_TRUE(between(c, paper, red)) << std::hex << c;
            } else {
                ASSERT_EQ(c, paper);
            }
        }
    }
    EXPECT_TRUE(some_red);

    // Only the cells: the ink that stood out of them stays as it was.
    const std::vector<std::uint32_t> before(rt_image_pixels(image), rt_image_pixels(image) + W * H);
    // only_background makes the cells pure blue and leaves every other pixel, including the
    // descender, exactly as it was.
    rt_set_print_mode(RtPrintMode::only_background);
    rt_print_string(30, 40, "Ag");
    for (std::int32_t y = 0; y < H; ++y) {
        for (std::int32_t x = 0; x < W; ++x) ASSERT_EQ(pixel(x, y), box.contains(x, y) ? blue : before[y * W + x]);
    }
}

TEST_F(FontTest, ForegroundAlphaScalesTheCoverage) {
    const rt_font font = rt_load_font(vl_gothic, 24, "");
    rt_set_font(font);
    rt_set_print_mode(RtPrintMode::keep_background);
    // rt_color with one argument sets only the foreground, here with alpha 0x80.
    rt_color(0x80FF0000u);
    rt_print_string(10, 20, "H");
    std::uint32_t strongest = 0;
    for (std::int32_t y = 0; y < H; ++y) {
        for (std::int32_t x = 0; x < W; ++x) strongest = std::max(strongest, channel(pixel(x, y), 16));
    }
    // Half of the way from the paper's red (0x20) to full red.
    EXPECT_NEAR(static_cast<int>(strongest), 0x20 + (255 - 0x20) * 128 / 255, 1);
    // (10, 20) is the top-left of the line box; alpha stays 255 whether that pixel was inked or
    // not.
    EXPECT_EQ(channel(pixel(10, 20), 24), 255u);  // the paper stays opaque
}

TEST_F(FontTest, TextCrossingTheEdgesIsClipped) {
    const rt_font font = rt_load_font(vl_gothic, 50, "BOLD");
    rt_set_font(font);
    rt_color(red, blue);
    rt_print_string(100, 30, "Wg");  // the reference, well inside

    // A 30 x 20 image that sees the reference's pixels from (110, 45) on.
    const rt_image small = new_paper(30, 20);
    rt_set_dest(small);
    // The font and colours are set again because text state belongs to each image.
    rt_set_font(font);
    rt_color(red, blue);
    rt_print_string(-10, -15, "Wg");
    // Text placed far beyond either edge must leave the image untouched.
    rt_print_string(-10000, -15, "Wg");
    rt_print_string(20000, 20000, "Wg");
    const std::uint32_t* px = rt_image_pixels(small);
    for (std::int32_t y = 0; y < 20; ++y) {
        for (std::int32_t x = 0; x < 30; ++x) ASSERT_EQ(px[y * 30 + x], pixel(110 + x, 45 + y)) << x << "," << y;
    }
}

TEST_F(FontTest, EachGlyphIsRenderedOnce) {
    const rt_font font = rt_load_font(vl_gothic, 24, "BOLD");
    rt_set_font(font);
    // Taken after loading and selecting, so only renders caused by printing are counted.
    const std::int64_t before = font_store_render_count();
    rt_print_string(0, 0, "HELLO");
    // "HELLO" has four distinct letters. "HOLE" and the second image reuse the cached glyphs, so
    // the count stays at 4.
    EXPECT_EQ(font_store_render_count() - before, 4);  // H, E, L, O
    rt_print_string(0, 50, "HOLE");

    const rt_image again = new_paper(W, H);
    rt_set_dest(again);
    rt_set_font(font);
    rt_print_string(0, 0, "HELLO");
    rt_print_string(0, 50, "HOLE");
    EXPECT_EQ(font_store_render_count() - before, 4);
    // Same glyphs and same positions give identical images.
    EXPECT_TRUE(std::equal(rt_image_pixels(image), rt_image_pixels(image) + W * H, rt_image_pixels(again)));
}

TEST_F(FontTest, BuiltInFontCellsAreEightWideAndTheFontHigh) {
    rt_set_font(16);
    rt_color(red, blue);
    rt_set_print_mode(RtPrintMode::only_background);
    rt_print_string(5, 6, "ABC");
    // "ABC" at (5, 6) in font 16 covers x 5..28 and y 6..21: three cells 8 wide and 16 high.
    const Box box{5, 6, 5 + 3 * 8 - 1, 6 + 16 - 1};
    for (std::int32_t y = 0; y < H; ++y) {
        for (std::int32_t x = 0; x < W; ++x) ASSERT_EQ(pixel(x, y), box.contains(x, y) ? blue : paper);
    }
}

TEST_F(FontTest, TextStateBelongsToEachImage) {
    const rt_image other = rt_new_image(10, 10, 32);
    // The image argument aims the change at `other` alone. rt_color and rt_locate without one act
    // on the destination.
    rt_set_print_mode(RtPrintMode::keep_background, other);
    rt_color(red, blue);
    rt_locate(3, 7);
    EXPECT_EQ(rt_image_lookup(other)->print_mode, 2);
    EXPECT_EQ(rt_dest()->print_mode, 1);
    EXPECT_EQ(rt_dest()->foreground, red);
    EXPECT_EQ(rt_dest()->background, blue);
    // rt_locate takes the row first: (3, 7) is row 3, column 7.
    EXPECT_EQ(rt_dest()->cursor_row, 3);
    EXPECT_EQ(rt_dest()->cursor_column, 7);
    // `other` keeps its starting foreground, opaque white, because rt_color changed only the
    // destination.
    EXPECT_EQ(rt_image_lookup(other)->foreground, 0xFFFFFFFFu);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(FontTest, BadArgumentsRaiseErrorsAndChangeNothing) {
    const struct {
        const char* what;
        void (*call)(rt_image);
        int code;
    } cases[] = {
        {"mode 0", [](rt_image) { rt_set_print_mode(static_cast<RtPrintMode>(0)); }, 5},
        {"mode 4", [](rt_image) { rt_set_print_mode(static_cast<RtPrintMode>(4)); }, 5},
        {"dead image", [](rt_image) { rt_set_print_mode(RtPrintMode::keep_background, -77); }, 258},
        {"row 0", [](rt_image) { rt_locate(0, 1); }, 5},
        {"column -1", [](rt_image) { rt_locate(1, -1); }, 5},
    };
    for (const auto& c : cases) {
        rt_error_forget_places();
        const std::size_t before = headless_error_boxes().size();
        c.call(image);
        ASSERT_EQ(headless_error_boxes().size(), before + 1) << c.what;
        EXPECT_EQ(headless_error_boxes().back().title, "Unhandled Error #" + std::to_string(c.code)) << c.what;
    }
    // After every failure the destination still has its starting mode 1 and cursor at row 1,
    // column 1.
    EXPECT_EQ(rt_dest()->print_mode, 1);
    EXPECT_EQ(rt_dest()->cursor_row, 1);
    EXPECT_EQ(rt_dest()->cursor_column, 1);
}

TEST_F(FontTest, TextWithoutAnyDestinationRaisesInvalidHandle) {
    // Without an argument, reset leaves no destination at all, so every text call below has
    // nothing to act on.
    headless_reset();  // no image, no screen
    rt_color(red);
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #258");
    rt_print_string(0, 0, "A");
    // Printing raises a second box of its own.
    EXPECT_EQ(headless_error_boxes().size(), 2u);
}

}  // namespace

namespace {

// A damaged font of 4 KB whose glyphs claim bitmaps of thousands of
// pixels each way: every glyph stays within four times the pixel size and
// eight pixels (50 px: 208), and the cache within 256 glyphs of twice the
// pixel size each way (256 x 100 x 100 bytes), where printing its 255
// Latin-1 glyphs once took 732 MiB.
TEST_F(FontTest, GlyphsOfADamagedFontAreBoundedEachAndInAll) {
    // FUZZ_CORPUS_DIR comes from the build. The font must load, giving a handle at or above
    // rt_first_loaded_font.
    const rt_font font = rt_load_font(FUZZ_CORPUS_DIR "/font/font-slow-huge-glyphs.ttf", 50, "");
    ASSERT_GE(font, rt_first_loaded_font);
    std::int64_t total = 0;
    int refused = 0;
    // Code 0 is skipped; codes 1 through 255 are asked for one by one.
    for (int code = 1; code < 256; ++code) {
        const FontGlyph& g = font_store_glyph(font, static_cast<std::uint8_t>(code));
        EXPECT_LE(g.width, 208) << code;
        EXPECT_LE(g.rows, 208) << code;
        // The area is summed in 64 bits so that the oversized glyphs this test exists for cannot
        // overflow the total.
        total += std::int64_t{g.width} * g.rows;
        // A glyph counts as refused only when it has neither a bitmap nor an advance, so an
        // ordinary blank glyph with an advance is not counted.
        refused += g.coverage == nullptr && g.advance == 0;
    }
    EXPECT_LE(total, 256 * 100 * 100);
    EXPECT_GT(refused, 0);
}

// The bounds leave a sound font alone: every visible Latin-1 glyph of the
// stand-in font renders, at the game's two sizes.
TEST_F(FontTest, EveryVisibleGlyphOfASoundFontRenders) {
    for (const std::int32_t size : {24, 50}) {
        const rt_font font = rt_load_font(vl_gothic, size, "");
        ASSERT_GE(font, rt_first_loaded_font);
        // Starting at 0x21 leaves out the space, which like 0xA0 has no ink to render.
        for (int code = 0x21; code < 256; ++code) {
            if (code >= 0x7F && code <= 0xA0) continue;  // controls and the no-break space
            EXPECT_NE(font_store_glyph(font, static_cast<std::uint8_t>(code)).coverage, nullptr)
                << "size " << size << " code " << code;
        }
    }
}

// One file at two sizes shares the bytes read once; a file changed since
// is read again (here it is no longer a font and fails).
TEST_F(FontTest, TheSameFileAtTwoSizesAndAChangedFile) {
    // The font is copied so that the test can later overwrite the file without touching the system
    // copy.
    const std::string copy = testing::TempDir() + "/font_once.ttf";
    {
        std::FILE* in = std::fopen(vl_gothic, "rb");
        std::FILE* out = std::fopen(copy.c_str(), "wb");
        ASSERT_TRUE(in != nullptr && out != nullptr);
        std::vector<char> buf(1 << 16);
        // Copies in 64 KiB chunks until fread returns 0; the ASSERT above keeps null streams from
        // reaching here.
        for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), in)) > 0;) std::fwrite(buf.data(), 1, n, out);
        std::fclose(in);
        std::fclose(out);
    }
    const rt_font large = rt_load_font(copy, 50, "BOLD");
    const rt_font small = rt_load_font(copy, 24, "BOLD");
    ASSERT_NE(large, -1);
    ASSERT_NE(small, -1);
    // The same path at two sizes gives two usable handles with different metrics.
    EXPECT_GT(font_store_metrics(large).height, font_store_metrics(small).height);
    EXPECT_GT(font_store_glyph(small, 'A').advance, 0);
    {
        std::FILE* out = std::fopen(copy.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs("not a font", out);
        std::fclose(out);
    }
    // The path was already loaded at 24, yet the load fails. So neither the earlier handle nor the
    // bytes read before are reused once the file has changed.
    EXPECT_EQ(rt_load_font(copy, 24, "BOLD"), -1);
    // Only reached when every ASSERT passed; an early failure leaves the copy in the temp folder.
    std::remove(copy.c_str());
}

}  // namespace
