// rt_map_triangle and rt_map_triangle_faded: coverage, the source mapping,
// wrap-around, blending, refusals; rt_set_alpha.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "headless.h"
#include "pixel_check.h"
#include "rt_alpha.h"
#include "rt_draw.h"
#include "rt_image.h"
#include "rt_triangle.h"

using namespace pixel_check;

namespace {

constexpr std::uint32_t background = 0xFF0000FFu;  // opaque blue
constexpr std::uint32_t untouched = 0x12345678u;    // marks pixels nothing drew

// Counts pixels that differ from colour, over all width × height pixels in row order.
int count_not(rt_image img, std::uint32_t colour) {
    const int n = rt_get_image_width(img) * rt_get_image_height(img);
    int count = 0;
    for (int i = 0; i < n; ++i) count += rt_image_pixels(img)[i] != colour;
    return count;
}

// The two halves of the destination rectangle (x1, y1)-(x2, y2) sharing its
// diagonal, mapped from the source rectangle (u1, v1)-(u2, v2), as the
// sprite drawing calls them.
void map_rectangle(rt_image src, rt_image dst, float u1, float v1, float u2, float v2, float x1, float y1, float x2,
                   float y2, std::int32_t alpha = -1) {
    // The first half goes down the left side and along the bottom, the second along the top and
    // down the right, so both share the diagonal from (x1, y1) to (x2, y2), and each source
    // triangle uses the matching corners.
    const RtTriangle s1{u1, v1, u1, v2, u2, v2}, d1{x1, y1, x1, y2, x2, y2};
    const RtTriangle s2{u1, v1, u2, v1, u2, v2}, d2{x1, y1, x2, y1, x2, y2};
    if (alpha < 0) {
        rt_map_triangle(0, s1, src, d1, dst, false);
        rt_map_triangle(0, s2, src, d2, dst, false);
    } else {
        rt_map_triangle_faded(0, s1, src, d1, dst, false, alpha);
        rt_map_triangle_faded(0, s2, src, d2, dst, false, alpha);
    }
}

class Triangle : public testing::Test {
protected:
    void SetUp() override { headless_reset(); }
};

TEST_F(Triangle, RectangleOfTwoHalvesCoversItsCornersOneToOne) {
    const rt_image src = tagged_image(40, 20), dst = filled_image(60, 40, untouched);
    // Destination 5..14 by 7..18 is 10 × 12 pixels counted inclusively, the same as source 10..19
    // by 2..13, so destination (x, y) shows source (x + 5, y - 5), e.g. (5, 7) shows (10, 2).
    map_rectangle(src, dst, 10, 2, 19, 13, 5, 7, 14, 18);  // 10 x 12 pixels
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= 5 && x <= 14 && y >= 7 && y <= 18;
            const std::uint32_t want = inside ? tag(x + 5, y - 5) : untouched;
            ASSERT_EQ(pixel(dst, x, y), want) << x << "," << y;
        }
    // Mirrored: the source's right column lands on the left.
    const rt_image mirrored = filled_image(60, 40, untouched);
    map_rectangle(src, mirrored, 19, 2, 10, 13, 5, 7, 14, 18);
    EXPECT_EQ(pixel(mirrored, 5, 7), tag(19, 2));
    EXPECT_EQ(pixel(mirrored, 14, 18), tag(10, 13));
    // 10 × 12 = 120 pixels, so the mirrored draw covers exactly the same area.
    EXPECT_EQ(count_not(mirrored, untouched), 120);
}

TEST_F(Triangle, SharedSlantedEdgeIsBlendedOnce) {
    // A half-transparent rectangle blended twice on its diagonal would show
    // a darker line there.
    for (const float shift : {0.0f, 0.25f, 0.5f}) {
        // A source alpha of 0x80 makes a second blend on a pixel give a different colour from a
        // single blend.
        const rt_image src = filled_image(8, 8, 0x80FF0000u), dst = filled_image(40, 40, background);
        map_rectangle(src, dst, 0, 0, 7, 7, 3 + shift, 4, 30 + shift, 22);
        const std::uint32_t first = pixel(dst, 10, 10);
        EXPECT_NE(first, background);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const std::uint32_t p = pixel(dst, x, y);
                ASSERT_TRUE(p == background || p == first) << "shift " << shift << " at " << x << "," << y;
            }
        // At shift 0 the columns are 3..30, which is 28; a fractional start leaves pixel columns
        // 4..30, which is 27; rows 4..22 give 19.
        EXPECT_EQ(count_not(dst, background), (shift == 0.0f ? 28 : 27) * 19) << shift;
    }
}

TEST_F(Triangle, SourceWrapsAroundInBothDirections) {
    const rt_image src = tagged_image(10, 4), dst = filled_image(30, 10, untouched);
    // Source columns -10..19 (three widths) and rows 0..4, one past the
    // picture: the columns repeat and the extra row is row 0 again.
    map_rectangle(src, dst, -10, 0, 19, 4, 0, 0, 29, 4);
    for (int x = 0; x < 30; ++x) {
        EXPECT_EQ(pixel(dst, x, 0), tag(x % 10, 0)) << x;
        // Destination row 4 samples source row 4, which wraps to row 0 on a 4-row picture.
        EXPECT_EQ(pixel(dst, x, 4), tag(x % 10, 0)) << x;
    }
    // Far outside the picture in both directions, scaled down.
    const rt_image far = filled_image(30, 10, untouched);
    // 58 source columns across destination 0..29 step by 2 per pixel, so column x reads (16000 +
    // 2x) mod 10, and the rows near -16000 wrap as well.
    map_rectangle(src, far, 16000, -16000, 16000 + 58, -16000 + 9, 0, 0, 29, 9);
    for (int x = 0; x < 30; ++x) EXPECT_EQ(tag_x(pixel(far, x, 0)), (16000 + 2 * x) % 10) << x;
}

TEST_F(Triangle, ScalingPicksTheNearestSourcePixel) {
    const rt_image src = tagged_image(4, 4), dst = filled_image(8, 8, untouched);
    // Destination 0..7 onto source 0..3: positions step by 3/7.
    map_rectangle(src, dst, 0, 0, 3, 3, 0, 0, 7, 7);
    // Position i·3/7 rounded to the nearest pixel: pixel 2 lies at 6/7 ≈ 0.86 and reads source 1,
    // pixel 5 at 15/7 ≈ 2.14 reads source 2.
    const int want[8] = {0, 0, 1, 1, 2, 2, 3, 3};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tag_x(pixel(dst, i, 0)), want[i]) << i;
        EXPECT_EQ(tag_y(pixel(dst, 0, i)), want[i]) << i;
    }
}

TEST_F(Triangle, BlendsLikePutImageAndClipsToTheDestination) {
    const std::uint32_t soft = 0x80FF8040u;
    const rt_image src = filled_image(4, 4, soft), put = filled_image(20, 20, background);
    const rt_image dst = filled_image(20, 20, background);
    // The destination overhangs all four sides of the 20 × 20 image, so the comparison checks
    // clipping as well as blending of the half-transparent colour against rt_put_image.
    rt_put_image(-5, -5, 30, 30, src, put, 0, 0, 3, 3, false);
    map_rectangle(src, dst, 0, 0, 3, 3, -5, -5, 30, 30);
    for (int i = 0; i < 400; ++i) ASSERT_EQ(rt_image_pixels(dst)[i], rt_image_pixels(put)[i]) << i;
    EXPECT_TRUE(headless_error_boxes().empty());
}

// Every covered pixel against a plain per-pixel evaluation: inside or on
// the edge (slanted edges only on the triangle's left side), source
// position interpolated over the triangle, rounded and wrapped.
TEST_F(Triangle, RotatedTrianglesMatchAPerPixelEvaluation) {
    // A fixed seed keeps the 60 random rounds the same on every run.
    std::mt19937 dice(7);
    std::uniform_int_distribution<int> coord(-10, 70), src_coord(-30, 60);
    const int sw = 16, sh = 12;
    const rt_image src = tagged_image(sw, sh);
    for (int round = 0; round < 60; ++round) {
        const rt_image dst = filled_image(64, 64, untouched);
        float p[6], s[6];
        for (float& v : p) v = static_cast<float>(coord(dice));
        for (float& v : s) v = static_cast<float>(src_coord(dice));
        rt_map_triangle(0, {s[0], s[1], s[2], s[3], s[4], s[5]}, src, {p[0], p[1], p[2], p[3], p[4], p[5]}, dst, false);
        // Twice the signed area of the destination triangle; its sign gives the winding and zero
        // means nothing is covered.
        double det = (p[2] - p[0]) * (p[5] - p[1]) - (p[4] - p[0]) * (p[3] - p[1]);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                bool covered = det != 0.0;
                double w[3];
                for (int e = 0; e < 3 && covered; ++e) {
                    const double ax = p[2 * e], ay = p[2 * e + 1], bx = p[(2 * e + 2) % 6], by = p[(2 * e + 3) % 6];
                    // Edge function of the edge from vertex e to vertex e + 1; it is flipped for
                    // negative det so the inside is always positive.
                    double f = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
                    double inward_dx = -(by - ay);
                    if (det < 0) {
                        f = -f;
                        inward_dx = -inward_dx;
                    }
                    // Divided by the area, f is the barycentric weight of the vertex opposite edge
                    // e, which is vertex (e + 2) mod 3.
                    w[(e + 2) % 3] = f / std::fabs(det);
                    const bool axis = ax == bx || ay == by;
                    // A pixel exactly on an edge counts when the edge is horizontal or vertical,
                    // or when the inside lies towards +x from it.
                    covered = f > 0 || (f == 0 && (axis || inward_dx > 0));
                }
                const std::uint32_t got = pixel(dst, x, y);
                ASSERT_EQ(got != untouched, covered) << "round " << round << " at " << x << "," << y;
                if (!covered) continue;
                const double u = w[0] * s[0] + w[1] * s[2] + w[2] * s[4];
                const double v = w[0] * s[1] + w[1] * s[3] + w[2] * s[5];
                const auto wrap = [](double c, int n) {
                    // floor(c + 0.5) rounds to nearest and the double modulo maps negatives into
                    // 0..n-1, e.g. -3.4 becomes -3 and then 13 for n = 16.
                    return ((static_cast<int>(std::floor(c + 0.5)) % n) + n) % n;
                };
                // A position within rounding of a half may go either way.
                const auto near = [](int got_c, int want_c, int n) {
                    const int d = std::abs(got_c - want_c);
                    // d == n - 1 accepts neighbours across the wrap, such as 0 against 15 when n
                    // is 16.
                    return d <= 1 || d == n - 1;
                };
                ASSERT_TRUE(near(tag_x(got), wrap(u, sw), sw) && near(tag_y(got), wrap(v, sh), sh))
                    << "round " << round << " at " << x << "," << y << ": u " << u << " v " << v;
            }
    }
}

TEST_F(Triangle, SliverWithAHugeSourceStepStillSamplesItsRow) {
    // One destination row against 16000 source rows per millionth of a pixel
    // down: more than 32.32 fixed point holds.
    const rt_image src = tagged_image(4, 4), dst = filled_image(20, 4, untouched);
    rt_map_triangle(0, {0, 0, 3, 0, 0, 16000}, src, {0, 0, 10, 0, 0, 0.000001f}, dst, false);
    // Columns 0..9: column 10 lies on the slanted right edge.
    for (int x = 0; x <= 9; ++x) EXPECT_EQ(pixel(dst, x, 0), tag((x * 3 + 5) / 10, 0)) << x;
    // Only row 0 has pixel centres inside the sliver, giving exactly ten pixels.
    EXPECT_EQ(count_not(dst, untouched), 10);
}

TEST_F(Triangle, ZeroAreaDrawsNothing) {
    const rt_image src = tagged_image(4, 4), dst = filled_image(20, 20, untouched);
    // Collinear vertices and a single repeated point both have zero area.
    rt_map_triangle(0, {0, 0, 3, 0, 3, 3}, src, {2, 2, 10, 10, 18, 18}, dst, false);
    rt_map_triangle(0, {0, 0, 3, 0, 3, 3}, src, {5, 5, 5, 5, 5, 5}, dst, false);
    EXPECT_EQ(count_not(dst, untouched), 0);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(Triangle, RefusesCoordinatesBeyondTheLimitAndCulling) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const rt_image src = tagged_image(4, 4), dst = filled_image(20, 20, untouched);
    // Coordinates of ±16383 on either triangle are still accepted and drawn.
    rt_map_triangle(0, {0, 0, 3, 0, 16383, 3}, src, {-16383, 0, 10, 0, 10, 10}, dst, false);
    EXPECT_TRUE(headless_error_boxes().empty());
    EXPECT_GT(count_not(dst, untouched), 0);

    struct Bad {
        const char* name;
        std::int32_t cull;
        RtTriangle source, dest;
    };
    const Bad cases[] = {
        {"source x past 16383", 0, {0, 0, 16384, 0, 3, 3}, {0, 0, 10, 0, 10, 10}},
        {"destination y below -16383", 0, {0, 0, 3, 0, 3, 3}, {0, 0, 10, -16384, 10, 10}},
        {"not a number", 0, {0, 0, 3, 0, 3, 3}, {0, 0, 10, 0, nan, 10}},
        {"infinite", 0, {inf, 0, 3, 0, 3, 3}, {0, 0, 10, 0, 10, 10}},
        {"culling", 1, {0, 0, 3, 0, 3, 3}, {0, 0, 10, 0, 10, 10}},
    };
    headless_answer_errors(true);
    for (const Bad& c : cases) {
        headless_reset();
        const rt_image s = tagged_image(4, 4), d = filled_image(20, 20, untouched);
        // Each case starts from headless_reset, so its box is the only one; a refused triangle
        // must leave the destination untouched.
        rt_map_triangle(c.cull, c.source, s, c.dest, d, false);
        ASSERT_EQ(headless_error_boxes().size(), 1u) << c.name;
        EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #5") << c.name;
        EXPECT_EQ(count_not(d, untouched), 0) << c.name;
    }
}

TEST_F(Triangle, InvalidImageRaises258) {
    const rt_image dst = filled_image(20, 20, untouched);
    // Image handle -1 is reported as error #258.
    rt_map_triangle(0, {0, 0, 3, 0, 3, 3}, -1, {0, 0, 10, 0, 10, 10}, dst, false);
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #258");
}

TEST_F(Triangle, FadedDrawStandsInTheAlphaOfEveryVisiblePixel) {
    // Opaque, half-transparent and clear source pixels.
    const rt_image src = rt_new_image(3, 1, 32);
    rt_image_pixels(src)[0] = 0xFFFF0000u;
    rt_image_pixels(src)[1] = 0x4000FF00u;
    rt_image_pixels(src)[2] = 0x000000FFu;
    const rt_image faded = filled_image(3, 2, 0xFF000000u);
    // Alpha 128 draws the opaque red at half strength over black, giving 0xFF800000; the clear
    // blue pixel stays clear, so the black stays.
    map_rectangle(src, faded, 0, 0, 2, 0, 0, 0, 2, 1, 128);
    // The same as rewriting the source's alpha first.
    const rt_image copy = rt_copy_image(src, 32), expected = filled_image(3, 2, 0xFF000000u);
    // The range 1..255 rewrites the alpha of every pixel that has any, and leaves fully clear
    // pixels alone.
    rt_set_alpha(128, rt_make_rgba32(0, 0, 0, 1), rt_make_rgba32(255, 255, 255, 255), copy);
    map_rectangle(copy, expected, 0, 0, 2, 0, 0, 0, 2, 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rt_image_pixels(faded)[i], rt_image_pixels(expected)[i]) << i;
    EXPECT_EQ(pixel(faded, 0, 0), 0xFF800000u);
    EXPECT_EQ(pixel(faded, 2, 0), 0xFF000000u);
    EXPECT_EQ(rt_image_pixels(src)[1], 0x4000FF00u);  // the source is left alone

    const std::uint32_t before = pixel(faded, 1, 0);
    // 256 is outside 0..255, so each half is refused with error #5 and the pixel keeps its colour.
    map_rectangle(src, faded, 0, 0, 2, 0, 0, 0, 2, 1, 256);
    ASSERT_EQ(headless_error_boxes().size(), 2u);  // one for each half
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #5");
    EXPECT_EQ(pixel(faded, 1, 0), before);
}

// ------------------------------------------------------------ set alpha

TEST_F(Triangle, SetAlphaChangesOnlyPixelsWhoseEveryByteIsInRange) {
    const std::uint32_t pixels[] = {0x00000000u, 0x01000000u, 0x80102030u, 0xFFFFFFFFu,
                                    0x80FF2030u, 0x80102000u, 0x7F102030u, 0x80102031u};
    const rt_image img = rt_new_image(8, 3, 32);  // 24 pixels: the SIMD loop and the tail
    for (int i = 0; i < 24; ++i) rt_image_pixels(img)[i] = pixels[i % 8];
    // Blue 0x30 only, green 0x10..0x20, red 0x10..0x10, alpha 0x80..0xFF.
    rt_set_alpha(9, rt_make_rgba32(0x10, 0x10, 0x30, 0x80), rt_make_rgba32(0x10, 0x20, 0x30, 0xFF), img);
    for (int i = 0; i < 24; ++i) {
        const std::uint32_t before = pixels[i % 8];
        // Only 0x80102030 has every byte in range and gets alpha 9; 0x80FF2030 fails on red,
        // 0x80102000 and 0x80102031 on blue, 0x7F102030 on alpha.
        const std::uint32_t want = (i % 8 == 2) ? 0x09102030u : before;
        EXPECT_EQ(rt_image_pixels(img)[i], want) << i;
    }
    // The game's range: every pixel with any alpha.
    rt_set_alpha(255, rt_make_rgba32(0, 0, 0, 1), rt_make_rgba32(255, 255, 255, 255), img);
    for (int i = 0; i < 24; ++i) {
        const std::uint32_t before = rt_image_pixels(img)[i];
        // After the second call every alpha is 0 or 255, since clear pixels lie outside the 1..255
        // range.
        EXPECT_TRUE((before >> 24) == 0 || (before >> 24) == 255) << i;
    }
    EXPECT_EQ(rt_image_pixels(img)[0], 0x00000000u);
    // 0x01000000 had alpha 1, so it becomes opaque black, while 0x00000000 stays clear.
    EXPECT_EQ(rt_image_pixels(img)[1], 0xFF000000u);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(Triangle, SetAlphaRefusesAlphaOutsideTheByteAndReversedRangesMatchNothing) {
    const rt_image img = filled_image(5, 1, 0x80102030u);
    // Alpha 256 and -1 each raise error #5, one box apiece.
    rt_set_alpha(256, 0, 0xFFFFFFFFu, img);
    rt_set_alpha(-1, 0, 0xFFFFFFFFu, img);
    ASSERT_EQ(headless_error_boxes().size(), 2u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #5");
    // Low above high in the green byte.
    rt_set_alpha(1, rt_make_rgba32(0, 0x30, 0, 0), rt_make_rgba32(255, 0x10, 255, 255), img);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rt_image_pixels(img)[i], 0x80102030u);
}

}  // namespace
