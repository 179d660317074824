#include "big_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

namespace {

constexpr std::size_t mib = std::size_t{1} << 20;
// A screen-sized picture: 960 x 540 pixels of 4 bytes, just under 2 MiB.
constexpr std::size_t screen_pixels = 960 * 540;

bool on_large_page_boundary(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % (2 * mib) == 0; }

// Where large pages are used: from 15/16 of 2 MiB (1,966,080 bytes) up; a
// screen-sized picture (2,073,600 bytes) is one. Builds with sanitizers
// take everything from the heap.
TEST(BigPages, LargeBuffersStartOnABoundaryAndSmallOnesUseTheHeap) {
    if (!big_pages_for(2 * mib)) GTEST_SKIP() << "heap only in this build";
    EXPECT_FALSE(big_pages_for(1'966'079));
    EXPECT_TRUE(big_pages_for(1'966'080));

    PixelBuffer screen(screen_pixels, 0u);
    EXPECT_TRUE(on_large_page_boundary(screen.data()));
    PixelBuffer sprite(100 * 100, 0u);  // 40,000 bytes
    EXPECT_FALSE(on_large_page_boundary(sprite.data()));
}

// New memory reads as zero to its last byte and holds what is written;
// growing past the threshold and shrinking below it keeps the contents,
// whichever way each buffer was taken.
TEST(BigPages, BuffersKeepTheirContentsAcrossTheThreshold) {
    for (std::size_t bytes : {3 * mib + 4096, 4 * mib, 2 * mib - 4}) {
        BigVector<unsigned char> b(bytes);
        EXPECT_EQ(b.front(), 0);
        EXPECT_EQ(b.back(), 0);
        b.back() = 7;
        EXPECT_EQ(b.back(), 7) << bytes;
    }
    PixelBuffer pixels(1000);
    std::iota(pixels.begin(), pixels.end(), 0u);
    pixels.resize(3 * screen_pixels);
    pixels.resize(1000);
    pixels.shrink_to_fit();
    EXPECT_EQ(pixels[999], 999u);
    EXPECT_EQ(pixels[0], 0u);
}

}  // namespace
