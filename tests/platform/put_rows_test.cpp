// The row loops against the one-pixel rule: whatever groups, runs or
// directions a loop takes, every pixel ends as blend_over (or the copy)
// would leave it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "headless.h"
#include "pixel_blend.h"
#include "put_rows.h"
#include "rt_alpha.h"
#include "rt_draw.h"
#include "rt_image.h"
#include "rt_triangle.h"

namespace {

// Rows that mix long opaque and clear runs with soft edges, so the
// sixteen-pixel runs, the groups of four and the tail all occur.
std::vector<std::uint32_t> sprite_row(std::mt19937& rng, std::size_t n) {
    std::vector<std::uint32_t> row(n);
    std::uint32_t alpha = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t pick = rng() % 16;
        if (pick == 0) alpha = 0;
        if (pick == 1) alpha = 255;
        if (pick == 2) alpha = rng() % 256;
        row[i] = alpha << 24 | (rng() & 0x00FFFFFFu);
    }
    return row;
}

std::vector<std::uint32_t> under_row(std::mt19937& rng, std::size_t n, int kind) {
    std::vector<std::uint32_t> row(n);
    for (std::uint32_t& p : row) {
        const std::uint32_t colour = rng() & 0x00FFFFFFu;
        if (kind == 0) p = 0xFF000000u | colour;          // opaque canvas
        if (kind == 1) p = (rng() % 256) << 24 | colour;  // anything
        if (kind == 2) p = 0;                             // cleared screen
    }
    return row;
}

std::uint32_t expected(RowMode mode, std::uint32_t s, std::uint32_t d) {
    return mode == RowMode::copy ? s : blend_over(s, d);
}

}  // namespace

static void every_loop_matches_the_pixel_rule() {
    std::mt19937 rng(22);
    for (std::size_t n : {0u, 1u, 3u, 4u, 5u, 15u, 16u, 17u, 31u, 33u, 64u, 70u, 200u}) {
        for (int kind = 0; kind < 3; ++kind) {
            for (RowMode mode : {RowMode::copy, RowMode::blend, RowMode::onto_clear}) {
                if (mode == RowMode::onto_clear && kind != 2) continue;  // only meant for clear rows
                const std::vector<std::uint32_t> src = sprite_row(rng, n + 8);
                const std::vector<std::uint32_t> under = under_row(rng, n, kind);
                std::vector<std::int32_t> cols(n);
                for (std::size_t i = 0; i < n; ++i) cols[i] = static_cast<std::int32_t>((i * 7 + 3) % (n + 8));

                std::vector<std::uint32_t> fwd = under, back = under, gather = under;
                put_row_contiguous(fwd.data(), src.data() + 4, n, mode);
                put_row_reversed(back.data(), src.data() + n + 3, n, mode);
                put_row_gather(gather.data(), src.data(), cols.data(), n, mode);
                for (std::size_t i = 0; i < n; ++i) {
                    ASSERT_EQ(fwd[i], expected(mode, src[4 + i], under[i])) << n << " " << kind << " " << i;
                    ASSERT_EQ(back[i], expected(mode, src[n + 3 - i], under[i])) << n << " " << kind << " " << i;
                    ASSERT_EQ(gather[i], expected(mode, src[static_cast<std::size_t>(cols[i])], under[i]))
                        << n << " " << kind << " " << i;
                }
            }
        }
    }
}

TEST(PutRows, EveryLoopMatchesThePixelRule) {
    // Both the AVX2 loops (where the processor has them) and the SSE2 ones.
    for (bool avx2 : {true, false}) {
        put_rows_use_avx2(avx2);
        every_loop_matches_the_pixel_rule();
    }
    put_rows_use_avx2(true);
}

TEST(PutRows, FillSetsEveryPixel) {
    for (std::size_t n : {0u, 1u, 5u, 16u, 37u}) {
        std::vector<std::uint32_t> row(n + 2, 7u);
        fill_row(row.data() + 1, n, 0x80123456u);
        EXPECT_EQ(row.front(), 7u);
        EXPECT_EQ(row.back(), 7u);
        for (std::size_t i = 1; i <= n; ++i) EXPECT_EQ(row[i], 0x80123456u) << n << " " << i;
    }
}

// What an image is known to hold lasts only until it is drawn on.
TEST(ImageMarks, NormalisedAlphaIsNormalisedAgainAfterDrawing) {
    headless_reset();
    const rt_image sheet = rt_new_image(4, 1, 32);
    std::uint32_t* p = rt_image_pixels(sheet);
    p[0] = 0x40102030u;
    p[1] = 0;
    constexpr rt_color32 low = rt_make_rgba32(0, 0, 0, 1), high = 0xFFFFFFFFu;
    rt_set_alpha(255, low, high, sheet);
    EXPECT_EQ(rt_image_pixels(sheet)[0], 0xFF102030u);
    // Drawn on: a translucent pixel again, which the next pass must catch.
    const rt_image dot = rt_new_image(1, 1, 32);
    rt_image_pixels(dot)[0] = 0x20405060u;
    rt_put_image(2, 0, 2, 0, dot, sheet, 0, 0, 0, 0, false);
    ASSERT_EQ(rt_image_pixels(sheet)[2] >> 24, 0x20u);
    rt_set_alpha(255, low, high, sheet);
    EXPECT_EQ(rt_image_pixels(sheet)[2], 0xFF405060u);
    EXPECT_EQ(rt_image_pixels(sheet)[1], 0u);
}

TEST(ImageMarks, DrawingOntoAClearedImageBlendsAsOntoAnyOther) {
    headless_reset();
    const rt_image src = rt_new_image(3, 1, 32);
    std::uint32_t* s = rt_image_pixels(src);
    s[0] = 0x00FFFFFFu;  // clear with a colour: stays transparent black
    s[1] = 0x80102030u;
    s[2] = 0xFF405060u;
    const rt_image screen = rt_new_image(3, 2, 32);
    rt_set_dest(screen);
    rt_cls(0, 0);
    rt_put_image(0, 0, 2, 0, src, screen, 0, 0, 2, 0, false);
    const std::uint32_t* d = rt_image_pixels(screen);
    EXPECT_EQ(d[0], 0u);
    EXPECT_EQ(d[1], 0x80102030u);
    EXPECT_EQ(d[2], 0xFF405060u);
    // The second put (mirrored) meets the first one's pixels.
    rt_put_image(2, 0, 0, 0, src, screen, 0, 0, 2, 0, false);
    d = rt_image_pixels(screen);
    EXPECT_EQ(d[0], 0xFF405060u);
    EXPECT_EQ(d[1], blend_over(0x80102030u, 0x80102030u));
    EXPECT_EQ(d[2], 0xFF405060u);
    EXPECT_EQ(d[3], 0u);
}

// A turned, scaled sprite plain and faded, scaled bands and scaled
// sprites: the same pixels from the AVX2 loops as from the SSE2 ones.
TEST(PutRows, TrianglesDrawTheSameWithEitherLoops) {
    std::vector<std::uint32_t> drawn[2];
    for (int pass = 0; pass < 2; ++pass) {
        put_rows_use_avx2(pass == 0);
        headless_reset();
        std::mt19937 rng(5);
        const rt_image sheet = rt_new_image(61, 47, 32);
        std::uint32_t* p = rt_image_pixels(sheet);
        for (int i = 0; i < 61 * 47; ++i) {
            const std::uint32_t pick = rng() % 4;
            const std::uint32_t a = pick == 0 ? 0u : pick == 1 ? 255u : rng() % 256;
            p[i] = a << 24 | (rng() & 0x00FFFFFFu);
        }
        const rt_image canvas = rt_new_image(200, 150, 32);
        rt_set_dest(canvas);
        rt_cls(0, 0xFF204060u);
        const RtTriangle s1{0, 0, 0, 46, 60, 46}, s2{0, 0, 60, 0, 60, 46};
        const RtTriangle d1{40.3f, 10.7f, 20.1f, 80.2f, 110.6f, 105.9f}, d2{40.3f, 10.7f, 130.8f, 36.4f, 110.6f, 105.9f};
        rt_map_triangle(0, s1, sheet, d1, canvas, false);
        rt_map_triangle(0, s2, sheet, d2, canvas, false);
        const RtTriangle f1{90.5f, 60.2f, 70.1f, 140.4f, 180.9f, 120.3f}, f2{90.5f, 60.2f, 199.0f, 40.7f, 180.9f, 120.3f};
        rt_map_triangle_faded(0, s1, sheet, f1, canvas, false, 150);
        rt_map_triangle_faded(0, s2, sheet, f2, canvas, false, 150);
        // Upright and scaled, wrapping: the band's gather; mirrored; and
        // shrunk past two source pixels a column, where groups of eight
        // spread too wide for one window.
        rt_map_triangle(0, {0, 0, 150, 0, 150, 47}, sheet, {-3.5f, 100, 199, 100, 199, 149}, canvas, false);
        rt_map_triangle(0, {150, 0, 0, 0, 0, 47}, sheet, {0.5f, 2, 120, 2, 120, 50}, canvas, false);
        rt_map_triangle(0, {0, 0, 180, 0, 180, 47}, sheet, {130, 3, 190, 3, 190, 60}, canvas, false);
        // Sprites scaled up and down, mirrored, reaching the sheet's right
        // edge (the last window must stay inside the row).
        rt_put_image(10, 110, 109, 149, sheet, canvas, 0, 0, 60, 46, false);
        rt_put_image(199, 0, 120, 30, sheet, canvas, 20, 5, 60, 40, false);
        rt_put_image(0, 60, 19, 99, sheet, canvas, 0, 0, 60, 46, false);
        const std::uint32_t* c = rt_image_pixels(canvas);
        drawn[pass].assign(c, c + 200 * 150);
    }
    put_rows_use_avx2(true);
    EXPECT_EQ(drawn[0], drawn[1]);
}

// A sheet of clear, opaque and soft stretches blitted one to one, plain and
// mirrored, partly off the canvas, twice over, and again after the sheet is
// drawn on: every pixel as the one-pixel rule gives it.
TEST(PutRows, OneToOneBlitsMatchThePixelRule) {
    headless_reset();
    std::mt19937 rng(9);
    constexpr int sw = 90, sh = 12, cw = 70, ch = 16;
    const rt_image sheet = rt_new_image(sw, sh, 32);
    const auto fill_sheet = [&] {
        std::uint32_t* p = rt_image_pixels(sheet);
        for (int y = 0; y < sh; ++y) {
            const std::vector<std::uint32_t> row = sprite_row(rng, sw);
            std::copy(row.begin(), row.end(), p + y * sw);
        }
    };
    fill_sheet();
    const rt_image canvas = rt_new_image(cw, ch, 32);
    for (int round = 0; round < 2; ++round) {
        for (int pass = 0; pass < 12; ++pass) {
            std::uint32_t* c = rt_image_pixels(canvas);
            const bool opaque = pass % 2 == 0;
            for (int i = 0; i < cw * ch; ++i) {
                c[i] = (opaque ? 0xFF000000u : (rng() % 256) << 24) | (rng() & 0x00FFFFFFu);
            }
            const std::vector<std::uint32_t> before(c, c + cw * ch);
            const std::vector<std::uint32_t> src(rt_image_pixels(sheet), rt_image_pixels(sheet) + sw * sh);
            const int sx = static_cast<int>(rng() % 40), w = 20 + static_cast<int>(rng() % 50);
            const int dx = static_cast<int>(rng() % 80) - 20, dy = static_cast<int>(rng() % 10) - 3;
            const bool mirrored = pass % 3 == 1;
            // Twice, so the second blit meets the sheet unchanged.
            for (int twice = 0; twice < 2; ++twice) {
                std::copy(before.begin(), before.end(), rt_image_pixels(canvas));
                rt_put_image(mirrored ? dx + w - 1 : dx, dy, mirrored ? dx : dx + w - 1, dy + sh - 1, sheet, canvas, sx,
                             0, sx + w - 1, sh - 1, false);
            }
            const std::uint32_t* got = rt_image_pixels(canvas);
            for (int y = 0; y < ch; ++y) {
                for (int x = 0; x < cw; ++x) {
                    std::uint32_t want = before[static_cast<std::size_t>(y * cw + x)];
                    const int k = mirrored ? dx + w - 1 - x : x - dx, r = y - dy;
                    if (k >= 0 && k < w && r >= 0 && r < sh) want = blend_over(src[static_cast<std::size_t>(r * sw + sx + k)], want);
                    ASSERT_EQ(got[y * cw + x], want) << round << " " << pass << " " << x << "," << y;
                }
            }
        }
        fill_sheet();  // drawn on: the runs found before no longer hold
    }
}
