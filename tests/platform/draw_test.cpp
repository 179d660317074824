// Drawing: rt_put_image (copy, scaling, mirroring, clipping, blending) and
// rt_line, rt_cls, rt_plot_pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless.h"
#include "image_store.h"
#include "pixel_check.h"
#include "rt_draw.h"
#include "rt_image.h"

using namespace pixel_check;

namespace {

constexpr std::uint32_t marker = 0xFF0000FFu;  // opaque blue background

// Returns the title of the newest error box, or an empty string when none was raised, so a test
// can compare titles without indexing an empty list.
std::string last_box_title() {
    const auto& boxes = headless_error_boxes();
    return boxes.empty() ? "" : boxes.back().title;
}

// ---------------------------------------------------------------- put image

// The mapping written out plainly: destination step i from the first corner
// takes source step floor((2i + 1) S / 2D) from the first source corner.
std::vector<std::uint32_t> reference_put(int dw, int dh, int sw, int sh, int dx1, int dy1, int dx2, int dy2, int sx1,
                                         int sy1, int sx2, int sy2) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(dw * dh), marker);
    // Spans include both corners, so 3 to 12 covers 10 pixels. A reversed span such as 12 to 3 has
    // the same length and steps by -1 through dir.
    const auto len = [](std::int64_t a, std::int64_t b) { return std::llabs(b - a) + 1; };
    const auto dir = [](std::int64_t a, std::int64_t b) { return b < a ? -1 : 1; };
    // All arithmetic is 64-bit. With corners at INT32_MIN and INT32_MAX a span is 2^32, so (2i +
    // 1) S reaches about 2^33 S, which int cannot hold.
    const std::int64_t DX = len(dx1, dx2), DY = len(dy1, dy2), SX = len(sx1, sx2), SY = len(sy1, sy2);
    for (std::int64_t i = 0; i < DY; ++i) {
        const std::int64_t y = dy1 + dir(dy1, dy2) * i;
        // Worked case, 3 onto 5 (S = 3, D = 5): i = 0..4 gives 3/10, 9/10, 15/10, 21/10 and 27/10,
        // which floor to source steps 0 0 1 2 2.
        const std::int64_t v = sy1 + dir(sy1, sy2) * ((2 * i + 1) * SY / (2 * DY));
        // A row or column that falls outside the destination, or reads outside the source, is
        // skipped and keeps the marker. This is how clipping on both sides is modelled.
        if (y < 0 || y >= dh || v < 0 || v >= sh) continue;
        for (std::int64_t k = 0; k < DX; ++k) {
            const std::int64_t x = dx1 + dir(dx1, dx2) * k;
            const std::int64_t u = sx1 + dir(sx1, sx2) * ((2 * k + 1) * SX / (2 * DX));
            if (x < 0 || x >= dw || u < 0 || u >= sw) continue;
            // tag(u, v) is the value the tagged source is expected to hold at (u, v), so each
            // written pixel records which source coordinate landed there.
            out[static_cast<std::size_t>(y * dw + x)] = tag(static_cast<int>(u), static_cast<int>(v));
        }
    }
    return out;
}

// One geometry: destination corners, then source corners. Each pair is inclusive and may be
// reversed or lie outside its image.
struct PutCase {
    const char* name;
    int dx1, dy1, dx2, dy2, sx1, sy1, sx2, sy2;
};

// Each geometry is drawn over a fresh marker-filled destination and compared pixel for pixel with
// reference_put. No geometry may raise an error box, not even one wholly outside either image.
TEST(PutImage, MatchesThePlainMappingForEveryGeometry) {
    // Destination 24 x 16, source 10 x 6.
    const PutCase cases[] = {
        {"one to one inside", 3, 2, 12, 7, 0, 0, 9, 5},
        {"past the left edge", -4, 2, 5, 7, 0, 0, 9, 5},
        {"past the right edge", 18, 2, 27, 7, 0, 0, 9, 5},
        {"past the top edge", 3, -3, 12, 2, 0, 0, 9, 5},
        {"past the bottom edge", 3, 13, 12, 18, 0, 0, 9, 5},
        {"larger than the destination", -5, -7, 30, 20, 0, 0, 9, 5},
        {"wholly off to the left", -30, 2, -21, 7, 0, 0, 9, 5},
        {"wholly below", 3, 16, 12, 21, 0, 0, 9, 5},
        {"up twice", 1, 1, 20, 12, 0, 0, 9, 5},
        {"up by 7/3", 0, 0, 6, 6, 2, 1, 4, 3},
        {"down by half", 0, 0, 4, 2, 0, 0, 9, 5},
        {"down by 3/7", 5, 5, 7, 7, 1, 0, 7, 5},
        {"mirrored", 12, 2, 3, 7, 0, 0, 9, 5},
        {"flipped", 3, 7, 12, 2, 0, 0, 9, 5},
        {"mirrored and flipped", 12, 7, 3, 2, 0, 0, 9, 5},
        {"mirrored, scaled, past the left edge", 6, 0, -13, 11, 0, 0, 9, 5},
        {"mirrored past the right edge", 27, 0, 18, 5, 0, 0, 9, 5},
        {"source reversed", 3, 2, 12, 7, 9, 0, 0, 5},
        {"source past its left edge", 0, 0, 23, 5, -2, 0, 9, 5},
        {"source past its right and bottom edges", 0, 0, 15, 15, 5, 3, 12, 8},
        {"source wholly outside", 0, 0, 9, 9, -10, 0, -1, 5},
        {"one pixel over everything", -100, -100, 100, 100, 4, 4, 4, 4},
        {"mirrored source past its edge", 0, 0, 11, 5, 11, 0, 0, 5},
    };
    for (const PutCase& c : cases) {
        headless_reset();
        const rt_image src = tagged_image(10, 6);
        const rt_image dst = filled_image(24, 16, marker);
        rt_put_image(c.dx1, c.dy1, c.dx2, c.dy2, src, dst, c.sx1, c.sy1, c.sx2, c.sy2, false);
        const auto want = reference_put(24, 16, 10, 6, c.dx1, c.dy1, c.dx2, c.dy2, c.sx1, c.sy1, c.sx2, c.sy2);
        const std::vector<std::uint32_t> got(rt_image_pixels(dst), rt_image_pixels(dst) + 24 * 16);
        EXPECT_EQ(got, want) << c.name;
        EXPECT_TRUE(headless_error_boxes().empty()) << c.name;
    }
}

// Spot checks of the centre rule on a 4 x 4 source, written out so that a failure names the
// expected pixel directly.
TEST(PutImage, ScalingPicksTheSourcePixelUnderEachCentre) {
    headless_reset();
    const rt_image src = tagged_image(4, 4);
    const rt_image dst = filled_image(8, 8, marker);
    rt_put_image(0, 0, 7, 7, src, dst, 0, 0, 3, 3, false);  // up twice: 2 x 2 blocks
    EXPECT_EQ(pixel(dst, 0, 0), tag(0, 0));
    EXPECT_EQ(pixel(dst, 1, 1), tag(0, 0));
    EXPECT_EQ(pixel(dst, 2, 1), tag(1, 0));
    EXPECT_EQ(pixel(dst, 7, 6), tag(3, 3));

    rt_put_image(0, 0, 1, 1, src, dst, 0, 0, 3, 3, false);  // down by half: columns 1 and 3
    // With S = 4 and D = 2, step 0 takes floor(1 * 4 / 4) = 1 and step 1 takes floor(3 * 4 / 4) =
    // 3, on both axes.
    EXPECT_EQ(pixel(dst, 0, 0), tag(1, 1));
    EXPECT_EQ(pixel(dst, 1, 0), tag(3, 1));
    EXPECT_EQ(pixel(dst, 1, 1), tag(3, 3));

    rt_put_image(0, 4, 4, 4, src, dst, 0, 0, 2, 0, false);  // 3 onto 5: 0 0 1 2 2
    const std::uint32_t row[] = {tag(0, 0), tag(0, 0), tag(1, 0), tag(2, 0), tag(2, 0)};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(pixel(dst, x, 4), row[x]) << x;
}

// A left-facing sprite part: frame 2 of an 80 x 120 sheet copied to
// (509, 263)-(430, 382).
TEST(PutImage, MirroredSpriteFrameLandsReversed) {
    headless_reset();
    const rt_image sheet = tagged_image(240, 120);
    const rt_image canvas = filled_image(960, 540, marker);
    // Destination x runs from 509 down to 430 (80 columns) and y from 263 to 382 (120 rows). This
    // matches the 80 x 120 frame one to one, so only the direction of x changes.
    rt_put_image(509, 263, 430, 382, sheet, canvas, 80, 0, 159, 119, true);
    EXPECT_EQ(pixel(canvas, 509, 263), tag(80, 0));
    EXPECT_EQ(pixel(canvas, 430, 263), tag(159, 0));
    EXPECT_EQ(pixel(canvas, 430, 382), tag(159, 119));
    // The pixel just outside the rectangle on each of its four sides must keep the marker.
    EXPECT_EQ(pixel(canvas, 429, 300), marker);
    EXPECT_EQ(pixel(canvas, 510, 300), marker);
    EXPECT_EQ(pixel(canvas, 470, 262), marker);
    EXPECT_EQ(pixel(canvas, 470, 383), marker);
}

// The arm viewer's icon: (n - 1) * 50 .. +49 of a 25-icon sheet at twice its
// size; a pose without an icon reads left of the sheet or past its end.
TEST(PutImage, IconSourceOutsideTheSheetDrawsNothing) {
    headless_reset();
    const rt_image icons = tagged_image(1250, 50);
    const rt_image screen = filled_image(960, 540, marker);
    rt_image_set_screen(screen);
    // Destination 0 stands for the screen set just above. Source columns 100 to 149 are the icon
    // at offset (3 - 1) * 50, drawn as a 100 x 100 square.
    rt_put_image(40, 10, 139, 109, icons, 0, 100, 0, 149, 49, false);
    EXPECT_EQ(pixel(screen, 40, 10), tag(100, 0));
    EXPECT_EQ(pixel(screen, 139, 109), tag(149, 49));

    const rt_image blank = filled_image(960, 540, marker);
    // Switches the destination that 0 stands for to a clean image, so that any stray write would
    // show.
    rt_set_dest(blank);
    // Columns -50 to -1 lie wholly left of the sheet, and 1250 to 1299 lie wholly past its
    // 1250-pixel width. Neither call may write a pixel or raise an error.
    rt_put_image(40, 10, 139, 109, icons, 0, -50, 0, -1, 49, false);
    rt_put_image(40, 10, 139, 109, icons, 0, 1250, 0, 1299, 49, false);
    for (int i = 0; i < 960 * 540; ++i) ASSERT_EQ(rt_image_pixels(blank)[i], marker) << i;
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST(PutImage, HugeCoordinatesClipWithoutOverflow) {
    headless_reset();
    const rt_image src = tagged_image(2, 2);
    const rt_image dst = filled_image(16, 16, marker);
    // Two pixels stretched over the whole coordinate range: pixel 0 lies
    // at its middle, where column 1 begins.
    rt_put_image(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, src, dst, 0, 0, 1, 1, false);
    // Destination column 0 is step 2^31 of a 2^32-wide span: floor((2^32 + 1) * 2 / 2^33) = 1.
    // Source pixel 1 therefore covers the whole visible image on both axes.
    EXPECT_EQ(pixel(dst, 0, 0), tag(1, 1));
    EXPECT_EQ(pixel(dst, 15, 15), tag(1, 1));
    // Rows map 16 onto 2: row 0 takes floor(2 / 32) = 0 and row 15 takes floor(62 / 32) = 1, while
    // x runs from INT32_MAX down to INT32_MIN.
    rt_put_image(INT32_MAX, 0, INT32_MIN, 15, src, dst, 0, 0, 1, 1, false);
    EXPECT_EQ(pixel(dst, 7, 0), tag(0, 0));  // mirrored: column 0 is the right half
    EXPECT_EQ(pixel(dst, 7, 15), tag(0, 1));
    // The image placed at the largest coordinates lies wholly past the destination; the call must
    // neither write nor raise an error.
    rt_put_image_at(INT32_MAX, INT32_MAX, src, dst);
    EXPECT_TRUE(headless_error_boxes().empty());
}

// One 1 x 1 blend: the source pixel, the destination pixel and the expected result, each as
// 0xAARRGGBB.
struct BlendCase {
    const char* name;
    std::uint32_t src, dst, want;
};

// Expected results follow source-over blending with straight alpha. For half over half, the out
// alpha is 128 + 128 * 127 / 255, about 192 (0xC0). Red is 255 * 128 / 192 = 170 (0xAA), and blue
// is about 255 * 64 / 192, giving 0x55.
TEST(PutImage, BlendsBySourceAlpha) {
    const BlendCase cases[] = {
        {"alpha 0 leaves", 0x00FF0000u, 0xFF0000FFu, 0xFF0000FFu},
        {"alpha 255 replaces", 0xFFFF0000u, 0x800000FFu, 0xFFFF0000u},
        {"half over opaque", 0x80FF0000u, 0xFF0000FFu, 0xFF80007Fu},
        {"quarter over opaque", 0x40FFFFFFu, 0xFF000000u, 0xFF404040u},
        {"over transparent keeps the colour", 0x80FF8000u, 0x00000000u, 0x80FF8000u},
        {"half over half", 0x80FF0000u, 0x800000FFu, 0xC0AA0055u},
    };
    for (const BlendCase& c : cases) {
        headless_reset();
        const rt_image src = filled_image(1, 1, c.src);
        const rt_image dst = filled_image(1, 1, c.dst);
        rt_put_image(0, 0, 0, 0, src, dst, 0, 0, 0, 0, false);
        EXPECT_EQ(pixel(dst, 0, 0), c.want) << c.name << std::hex << " got " << pixel(dst, 0, 0);
    }
}

// Every pixel path (groups of four, the tail, scaled and straight rows,
// opaque and translucent destinations) blends the same way.
TEST(PutImage, WideRowsBlendLikeSinglePixels) {
    // Covers alpha 0 and 255, halves, and near-edge alphas such as 0x01 and 0xFE. The 11 entries
    // leave a tail of three after two groups of four.
    const std::uint32_t mix[] = {0x00FF0000u, 0xFFFF0000u, 0x80FF0000u, 0x10203040u, 0xFF00FF00u, 0x00000000u,
                                 0xC0102030u, 0x01FFFFFFu, 0xFE808080u, 0x7F00FF00u, 0xFF000000u};
    constexpr int n = sizeof mix / sizeof mix[0];
    // Runs once over an opaque destination and once over a translucent one, since each may take
    // its own path.
    for (const std::uint32_t under : {0xFF336699u, 0x80336699u}) {
        headless_reset();
        const rt_image src = rt_new_image(n, 1, 32);
        for (int x = 0; x < n; ++x) rt_image_pixels(src)[x] = mix[x];
        const rt_image straight = filled_image(n, 1, under);
        const rt_image mirrored = filled_image(n, 1, under);
        const rt_image doubled = filled_image(2 * n, 1, under);
        rt_put_image(0, 0, n - 1, 0, src, straight, 0, 0, n - 1, 0, false);
        // Corners n - 1 to 0 mirror the row, so source x lands at destination n - 1 - x.
        rt_put_image(n - 1, 0, 0, 0, src, mirrored, 0, 0, n - 1, 0, false);
        // Doubling to 2n columns: destination step 2x + 1 takes floor((4x + 3) n / 4n) = x, so
        // each odd column holds source pixel x.
        rt_put_image(0, 0, 2 * n - 1, 0, src, doubled, 0, 0, n - 1, 0, false);
        for (int x = 0; x < n; ++x) {
            // Each reference value comes from a separate 1 x 1 blend, the path already checked by
            // BlendsBySourceAlpha.
            const rt_image one_src = filled_image(1, 1, mix[x]);
            const rt_image one = filled_image(1, 1, under);
            rt_put_image(0, 0, 0, 0, one_src, one, 0, 0, 0, 0, false);
            EXPECT_EQ(pixel(straight, x, 0), pixel(one, 0, 0)) << x;
            EXPECT_EQ(pixel(mirrored, n - 1 - x, 0), pixel(one, 0, 0)) << x;
            EXPECT_EQ(pixel(doubled, 2 * x + 1, 0), pixel(one, 0, 0)) << x;
        }
    }
}

// Sixteen-pixel runs: all opaque, all clear, and one mixed pixel in a run.
TEST(PutImage, LongRunsKeepEveryPixel) {
    headless_reset();
    // 37 columns make two full sixteen-pixel runs and a tail of five.
    constexpr int n = 37;
    const rt_image src = rt_new_image(n, 3, 32);
    std::uint32_t* p = rt_image_pixels(src);
    for (int x = 0; x < n; ++x) {
        // Row 0 is opaque throughout and row 1 fully clear. Row 2 is opaque except at column 20,
        // which sits inside the second run.
        p[x] = 0xFF000000u | static_cast<std::uint32_t>(x);
        p[n + x] = 0;
        p[2 * n + x] = x == 20 ? 0x80FFFFFFu : 0xFF000000u | static_cast<std::uint32_t>(x);
    }
    const rt_image dst = filled_image(n, 3, 0xFF000000u);
    rt_put_image(0, 0, n - 1, 2, src, dst, 0, 0, n - 1, 2, false);
    for (int x = 0; x < n; ++x) {
        EXPECT_EQ(pixel(dst, x, 0), 0xFF000000u | static_cast<std::uint32_t>(x)) << x;
        EXPECT_EQ(pixel(dst, x, 1), 0xFF000000u) << x;
        // The half-white pixel over black becomes 0xFF808080, while its neighbours in the same run
        // keep their own opaque values.
        EXPECT_EQ(pixel(dst, x, 2), x == 20 ? 0xFF808080u : 0xFF000000u | static_cast<std::uint32_t>(x)) << x;
    }
}

TEST(PutImage, DestinationWithoutBlendingTakesSourcePixelsAsTheyAre) {
    headless_reset();
    const rt_image src = filled_image(2, 1, 0x40FF0000u);
    const rt_image dst = filled_image(4, 1, 0xFF0000FFu);
    // With blending turned off on the destination, the quarter-alpha source replaces pixels as it
    // is, alpha included, even while scaled from 2 to 4 columns.
    rt_image_lookup(dst)->blend = false;
    rt_put_image(0, 0, 3, 0, src, dst, 0, 0, 1, 0, false);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(dst, x, 0), 0x40FF0000u);
}

TEST(PutImage, InvalidImagesRaise258AtTheCallersLine) {
    headless_reset();
    const rt_image good = filled_image(2, 2, marker);
    // Recorded one line before the call, so the box text can be checked to start with the caller's
    // line number.
    const unsigned line = __LINE__ + 1;
    rt_put_image(0, 0, 1, 1, rt_no_image, good, 0, 0, 1, 1, false);
    ASSERT_EQ(last_box_title(), "Unhandled Error #258");
    // rfind with position 0 returns 0 only when the text begins with "Line: N ", which makes this
    // a prefix check.
    EXPECT_EQ(headless_error_boxes().back().text.rfind("Line: " + std::to_string(line) + " ", 0), 0u);

    headless_reset();
    const rt_image src = filled_image(2, 2, 0xFFFFFFFFu);
    // -77 is expected to name no image, so an invalid destination raises the same error as an
    // invalid source.
    rt_put_image(0, 0, 1, 1, src, -77, 0, 0, 1, 1, false);
    EXPECT_EQ(last_box_title(), "Unhandled Error #258");
    headless_reset();
    const rt_image src2 = filled_image(2, 2, 0xFFFFFFFFu);
    // headless_reset left no destination to stand behind 0, so the call has nothing to draw on.
    rt_put_image(0, 0, 1, 1, src2, 0, 0, 0, 1, 1, false);  // no destination yet
    EXPECT_EQ(last_box_title(), "Unhandled Error #258");
}

TEST(PutImage, AtOwnSizeOntoTheCurrentDestination) {
    headless_reset();
    const rt_image screen = filled_image(8, 8, marker);
    rt_image_set_screen(screen);
    const rt_image logo = tagged_image(3, 2);
    // The 3 x 2 logo at (6, 7) on an 8 x 8 screen keeps only columns 6 and 7 of row 7; its second
    // row and third column fall outside.
    rt_put_image_at(6, 7, logo, 0);
    EXPECT_EQ(pixel(screen, 6, 7), tag(0, 0));
    EXPECT_EQ(pixel(screen, 7, 7), tag(1, 0));
    EXPECT_EQ(pixel(screen, 5, 7), marker);
}

// ------------------------------------------------------------------ lines

// Pixels of a destination as '#' (drawn) and '.' (untouched) rows.
std::vector<std::string> picture(rt_image img) {
    std::vector<std::string> rows;
    const int w = rt_get_image_width(img), h = rt_get_image_height(img);
    for (int y = 0; y < h; ++y) {
        std::string row;
        // Any nonzero pixel counts as drawn, so these pictures need a destination that starts at
        // zero.
        for (int x = 0; x < w; ++x) row += pixel(img, x, y) == 0 ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// Makes a w x h image and installs it as the screen, which the line, clear and pixel calls below
// then draw on.
rt_image fresh_dest(int w, int h) {
    const rt_image img = rt_new_image(w, h, 32);
    rt_image_set_screen(img);
    return img;
}

// A shallow line from (0, 0) to (4, 2) steps down one row per two columns. Box modes accept their
// corners in either order, and a box of zero size is a single pixel.
TEST(Line, ModesDrawInclusiveCorners) {
    headless_reset();
    const rt_image img = fresh_dest(7, 5);
    rt_line(0, 0, 4, 2, 0xFFFFFFFFu, RtLineMode::line);
    EXPECT_EQ(picture(img), (std::vector<std::string>{"#......", ".##....", "...##..", ".......", "......."}));

    rt_cls(0, 0);
    rt_line(5, 3, 1, 1, 0xFFFFFFFFu, RtLineMode::box);
    EXPECT_EQ(picture(img), (std::vector<std::string>{".......", ".#####.", ".#...#.", ".#####.", "......."}));

    rt_cls(0, 0);
    rt_line(1, 3, 5, 1, 0xFFFFFFFFu, RtLineMode::filled_box);
    EXPECT_EQ(picture(img), (std::vector<std::string>{".......", ".#####.", ".#####.", ".#####.", "......."}));

    rt_cls(0, 0);
    rt_line(3, 2, 3, 2, 0xFFFFFFFFu, RtLineMode::box);
    EXPECT_EQ(picture(img), (std::vector<std::string>{".......", ".......", "...#...", ".......", "......."}));
}

// A line or box clipped by the image covers exactly the pixels it would
// cover on a larger image.
TEST(Line, ClippingKeepsThePixelsOfTheWholeLine) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {-5, -3, 20, 9},   {20, 9, -5, -3},  {-30, 17, 40, -2}, {7, -40, 2, 50},   {-9, 4, 25, 4},
        {6, -20, 6, 30},   {-3, -3, 18, 18}, {15, -1, -1, 15},  {-50, 0, 50, 3},   {3, 20, 9, 30},
        {-40, -40, -1, 5}, {0, 0, 15, 15},   {-60, 2, 70, 13},  {10, -100, 11, 100}};
    constexpr int off = 100;  // the large image holds the small one at (off, off)
    for (const RtLineMode mode : {RtLineMode::line, RtLineMode::box, RtLineMode::filled_box}) {
        for (const Case c : cases) {
            headless_reset();
            const rt_image small = fresh_dest(16, 16);
            // The same shape shifted by off lies wholly inside the 216 x 216 image, so it is drawn
            // there without clipping and serves as the reference.
            rt_line(c.x1, c.y1, c.x2, c.y2, 0xFFFFFFFFu, mode);
            const rt_image large = fresh_dest(216, 216);
            rt_line(c.x1 + off, c.y1 + off, c.x2 + off, c.y2 + off, 0xFFFFFFFFu, mode);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    ASSERT_EQ(pixel(small, x, y), pixel(large, x + off, y + off))
                        << "mode " << static_cast<int>(mode) << " line " << c.x1 << "," << c.y1 << "-" << c.x2 << ","
                        << c.y2 << " at " << x << "," << y;
        }
    }
}

TEST(Line, FarEndPointsAreClippedExactly) {
    headless_reset();
    const rt_image img = fresh_dest(16, 16);
    // The diagonal from -2e9 to 2e9 passes exactly through (0, 0) to (15, 15), so only pixels with
    // x == y may be set.
    rt_line(-2000000000, -2000000000, 2000000000, 2000000000, 0xFFFFFFFFu, RtLineMode::line);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(pixel(img, x, y) != 0, x == y) << x << "," << y;

    rt_cls(0, 0);
    // A full-range row at y = 5 must cover all 16 columns. The full-range box has every edge
    // outside the image, so (3, 4) inside it stays clear.
    rt_line(INT32_MIN, 5, INT32_MAX, 5, 0xFFFFFFFFu, RtLineMode::line);
    rt_line(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0xFFFFFFFFu, RtLineMode::box);
    for (int x = 0; x < 16; ++x) EXPECT_NE(pixel(img, x, 5), 0u);
    EXPECT_EQ(pixel(img, 3, 4), 0u);
}

// The loading bar's strip and the screen's black edge rows reach one past
// the screen; that column is simply not there.
TEST(Line, ScreenWideBoxesAndRowsAreClipped) {
    headless_reset();
    const rt_image screen = fresh_dest(960, 540);
    // 960 and 540 are one past the last column and row. The strip covers rows 520 to 539, and the
    // top line covers row 0 up to column 959.
    rt_line(0, 520, 960, 540, rt_make_rgb(255, 0, 0), RtLineMode::filled_box);
    rt_line(0, 0, 960, 0, rt_make_rgb(0, 0, 0), RtLineMode::line);
    EXPECT_EQ(pixel(screen, 0, 520), 0xFFFF0000u);
    EXPECT_EQ(pixel(screen, 959, 539), 0xFFFF0000u);
    // (959, 519) lies just above the strip and stays 0.
    EXPECT_EQ(pixel(screen, 959, 519), 0u);
    EXPECT_EQ(pixel(screen, 959, 0), 0xFF000000u);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST(Line, TranslucentColoursBlendOncePerPixel) {
    headless_reset();
    const rt_image img = fresh_dest(5, 5);
    rt_cls(0, 0xFF000000u);
    // Corners are shared by two edges, yet each must be blended only once: 0x80 white over opaque
    // black gives 0xFF808080.
    rt_line(0, 0, 4, 4, 0x80FFFFFFu, RtLineMode::box);
    EXPECT_EQ(pixel(img, 0, 0), 0xFF808080u);  // a corner, blended once
    EXPECT_EQ(pixel(img, 4, 2), 0xFF808080u);
    EXPECT_EQ(pixel(img, 2, 2), 0xFF000000u);
    rt_line(0, 2, 4, 2, 0x00FFFFFFu, RtLineMode::line);  // alpha 0: nothing
    EXPECT_EQ(pixel(img, 2, 2), 0xFF000000u);
    rt_line(1, 1, 3, 3, 0xFF00FF00u, RtLineMode::filled_box);
    EXPECT_EQ(pixel(img, 2, 2), 0xFF00FF00u);

    // With blending off, the colour is stored exactly as given, alpha 0x12 included.
    rt_image_lookup(img)->blend = false;
    rt_line(0, 0, 0, 0, 0x12345678u, RtLineMode::line);
    EXPECT_EQ(pixel(img, 0, 0), 0x12345678u);
}

TEST(Line, NeedsADestinationAndAKnownMode) {
    headless_reset();
    rt_line(0, 0, 1, 1, 0xFFFFFFFFu, RtLineMode::line);
    EXPECT_EQ(last_box_title(), "Unhandled Error #258");
    headless_reset();
    fresh_dest(2, 2);
    // A destination exists this time, so the out-of-range mode value is what raises error 5.
    rt_line(0, 0, 1, 1, 0xFFFFFFFFu, static_cast<RtLineMode>(7));
    EXPECT_EQ(last_box_title(), "Unhandled Error #5");
}

// ------------------------------------------------------- clear and pixels

TEST(Cls, FillsWithTheColourAsItIsAndHomesTheCursor) {
    headless_reset();
    const rt_image img = fresh_dest(3, 2);
    rt_cls(0, 0xFFFFFFFFu);
    // Moving the cursor row away lets the next clear show that it sets the row back to 1.
    rt_image_lookup(img)->cursor_row = 5;
    // A fully transparent colour is stored as it is, all zero, not blended over white.
    rt_cls(0, rt_make_rgba(0, 0, 0, 0));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rt_image_pixels(img)[i], 0u);
    EXPECT_EQ(rt_image_lookup(img)->cursor_row, 1);
    // A first argument of 3 is rejected with error 5, and the pixels are left unchanged.
    rt_cls(3, 0xFFFFFFFFu);
    EXPECT_EQ(last_box_title(), "Unhandled Error #5");
    EXPECT_EQ(rt_image_pixels(img)[0], 0u);
}

TEST(PlotPixel, BlendsAndIgnoresPointsOutside) {
    headless_reset();
    const rt_image img = fresh_dest(2, 2);
    rt_cls(0, 0xFF000000u);
    // 0x80 white over black gives 0xFF808080, and alpha 0 leaves (0, 0) black. The three points at
    // -1 or 2 lie just outside the 2 x 2 image and are dropped without an error.
    rt_plot_pixel(1, 1, 0x80FFFFFFu);
    rt_plot_pixel(0, 0, 0x00FFFFFFu);
    rt_plot_pixel(-1, 0, 0xFFFFFFFFu);
    rt_plot_pixel(2, 1, 0xFFFFFFFFu);
    rt_plot_pixel(0, 2, 0xFFFFFFFFu);
    EXPECT_EQ(pixel(img, 1, 1), 0xFF808080u);
    EXPECT_EQ(pixel(img, 0, 0), 0xFF000000u);
    EXPECT_EQ(pixel(img, 1, 0), 0xFF000000u);
    EXPECT_EQ(pixel(img, 0, 1), 0xFF000000u);
    EXPECT_TRUE(headless_error_boxes().empty());
}

}  // namespace
