/*
 * Builds pictures in memory and writes them into a temporary folder: PNG through lodepng, JPEG
 * through encode_jpeg, and BMP and TGA byte by byte. The tests then check what rt_load_image makes
 * of them. test_pattern is the shared truth: PNG and TGA files are made from it and must load back
 * exactly, a Bmp carries its own expected pixels, and JPEG is checked within a tolerance. Failing
 * loads must return rt_no_image, and rt_load_image_error must name the file and part of the
 * reason. The fixture resets the headless runtime before each test.
 */
#include "rt_image_load.h"

#include <lodepng.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "headless.h"
#include "rt_image.h"
#include "temp_folder.h"
#include "tools/data_jpeg.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A picture with every alpha level a sprite sheet has: opaque, clear and
// soft edges.
std::vector<rt_color32> test_pattern(int w, int h) {
    // For pixel (4,2), red is 160, green 120, blue (6·25) 150, and alpha (340+34)%256 is 118.
    std::vector<rt_color32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(rt_make_rgba32(x * 40 % 256, y * 60 % 256, (x + y) * 25 % 256, (x * 85 + y * 17) % 256));
    return pixels;
}

Bytes make_png(int w, int h) {
    Bytes rgba;
    for (rt_color32 p : test_pattern(w, h)) {
        // rt_color32 keeps alpha in the top byte with red, green and blue below it, the layout
        // rt_make_rgba32 produces. lodepng takes bytes in R, G, B, A order.
        rgba.push_back(static_cast<unsigned char>(p >> 16));
        rgba.push_back(static_cast<unsigned char>(p >> 8));
        rgba.push_back(static_cast<unsigned char>(p));
        rgba.push_back(static_cast<unsigned char>(p >> 24));
    }
    Bytes png;
    // lodepng returns 0 on success. EXPECT is used rather than ASSERT because this function
    // returns a value.
    EXPECT_EQ(lodepng::encode(png, rgba, static_cast<unsigned>(w), static_cast<unsigned>(h)), 0u);
    return png;
}

// A baseline JPEG of one colour.
Bytes make_jpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    // The size is widened to size_t before multiplying, so the pixel count is not formed in int.
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                                            rt_make_rgba32(r, g, b, 255));
    return encode_jpeg(pixels.data(), w, h, 95);
}

// The number is written little-endian, low byte first, as the BMP and TGA headers need.
void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

struct Bmp {
    Bytes bytes;
    // These are the pixels the loader must produce: opaque for 24 bits and taken from the palette
    // for 8 and 1 bits.
    std::vector<rt_color32> pixels;  // as they should load
};

// A BMP of the test pattern: 24 bits bottom-up; 32 bits top-down with an
// alpha mask; or 8 or 1 bits through a palette. Rows padded to four bytes.
Bmp make_bmp(int w, int h, int bits) {
    const auto pattern = test_pattern(w, h);
    std::vector<rt_color32> palette;
    // The palette has 2 entries for 1 bit and 256 for 8 bits, and is empty for 24 and 32. Entry i
    // is (i, 255-i, i/2), fully opaque.
    for (int i = 0; i < (bits <= 8 ? 1 << bits : 0); ++i) palette.push_back(rt_make_rgba32(i, 255 - i, i / 2, 255));
    const bool masks = bits == 32;
    // The stride is rounded up to whole 32-bit words. For width 13 it is 40 bytes at 24 bits, 16
    // at 8 bits, 4 at 1 bit and 52 at 32 bits.
    const int row = (w * bits + 31) / 32 * 4;
    // 14 file-header bytes plus a 40-byte info header make 54, then four 4-byte masks and 4 bytes
    // per palette entry. At 8 bits the offset is 54+1024 = 1078.
    const auto offset = static_cast<std::uint32_t>(54 + (masks ? 16 : 0) + palette.size() * 4);
    Bmp bmp;
    Bytes& b = bmp.bytes;
    b = {'B', 'M'};
    // This is the file size field, at bytes 2 to 5, which the tests below tamper with.
    put32(b, offset + static_cast<std::uint32_t>(row * h));
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(w));
    // A negative height makes the 32-bit file top-down.
    put32(b, static_cast<std::uint32_t>(masks ? -h : h));
    put16(b, 1);
    put16(b, static_cast<unsigned>(bits));
    put32(b, masks ? 6 : 0);  // alpha bit fields, or plain rows
    // The image size and the two resolutions are left zero.
    for (int i = 0; i < 3; ++i) put32(b, 0);
    put32(b, static_cast<std::uint32_t>(palette.size()));
    put32(b, 0);
    if (masks) {
        for (std::uint32_t m : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) put32(b, m);
    }
    // Each entry is stored as blue, green, red, 0. The palette's alpha is not written.
    for (rt_color32 c : palette) put32(b, c & 0xFFFFFF);
    bmp.pixels.resize(pattern.size());
    for (int r = 0; r < h; ++r) {
        // Bottom-up files store row y = h-1 first.
        const int y = masks ? r : h - 1 - r;
        Bytes line(static_cast<std::size_t>(row), 0);
        for (int x = 0; x < w; ++x) {
            const auto i = static_cast<std::size_t>(y * w + x);
            const rt_color32 p = pattern[i];
            if (bits == 24) {
                line[3 * x] = static_cast<unsigned char>(p);
                line[3 * x + 1] = static_cast<unsigned char>(p >> 8);
                line[3 * x + 2] = static_cast<unsigned char>(p >> 16);
                // 24-bit data has no alpha, so the expected pixel is forced opaque.
                bmp.pixels[i] = p | 0xFF000000u;
            } else if (bits == 32) {
                // Bytes go low to high, as blue, green, red, alpha, matching the masks above, so
                // even soft alpha must survive.
                for (int k = 0; k < 4; ++k) line[4 * x + k] = static_cast<unsigned char>(p >> (8 * k));
                bmp.pixels[i] = p;
            } else if (bits == 8) {
                // For example, x 12 and y 4 give index 96.
                const int index = (x * 7 + y * 3) % 256;
                line[x] = static_cast<unsigned char>(index);
                bmp.pixels[i] = palette[static_cast<std::size_t>(index)];
            } else {
                const int index = (x + y) % 2;
                // 1-bit pixels are packed most significant bit first. Pixel x 9 lands in byte 1,
                // bit 6.
                line[x / 8] = static_cast<unsigned char>(line[x / 8] | index << (7 - x % 8));
                bmp.pixels[i] = palette[static_cast<std::size_t>(index)];
            }
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    return bmp;
}

// An uncompressed 32-bit TGA, top-down.
Bytes make_tga(int w, int h) {
    // Image type 2 with no ID field and no colour map. The 18-byte header ends with width, height,
    // depth and the descriptor.
    Bytes b{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(b, static_cast<unsigned>(w));
    put16(b, static_cast<unsigned>(h));
    b.push_back(32);
    b.push_back(0x28);  // 8 alpha bits, top-left origin
    for (rt_color32 p : test_pattern(w, h))
        b.insert(b.end(), {static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 8),
                           static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 24)});
    return b;
}

// The pixels of an image, row after row.
std::vector<rt_color32> pixels_of(rt_image image) {
    // Rows are taken as contiguous, width×height values in all.
    const std::uint32_t* p = rt_image_pixels(image);
    return {p, p + rt_get_image_width(image) * rt_get_image_height(image)};
}

class ImageLoad : public ::testing::Test {
protected:
    void SetUp() override { headless_reset(); }
    TempFolder folder;
};

TEST_F(ImageLoad, EachFormatIsDecodedByContentWhateverTheName) {
    folder.write("sheet.imf", make_png(5, 3));
    folder.write("pic.jpg", make_png(5, 3));  // PNG content under a JPEG name
    folder.write("picture.dat", make_bmp(5, 3, 24).bytes);
    folder.write("picture.tga.png", make_tga(5, 3));
    for (const char* name : {"sheet.imf", "pic.jpg"}) {
        SCOPED_TRACE(name);
        const rt_image image = rt_load_image(folder / name, rt_mode_software);
        // Images have handles below -1, so this also rules out rt_no_image.
        ASSERT_LT(image, -1);
        EXPECT_EQ(rt_get_image_width(image), 5);
        EXPECT_EQ(rt_get_image_height(image), 3);
        EXPECT_EQ(pixels_of(image), test_pattern(5, 3));
        EXPECT_EQ(rt_load_image_error(), "");
    }
    // Hardware mode must load the same pixels as software mode.
    const rt_image bmp = rt_load_image(folder / "picture.dat", rt_mode_hardware);
    ASSERT_LT(bmp, -1);
    EXPECT_EQ(pixels_of(bmp), make_bmp(5, 3, 24).pixels);
    const rt_image tga = rt_load_image(folder / "picture.tga.png", rt_mode_software);
    ASSERT_LT(tga, -1);
    EXPECT_EQ(pixels_of(tga), test_pattern(5, 3));
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(ImageLoad, JpegIsDecodedToRgbWithFullAlpha) {
    folder.write("logo.png", make_jpeg(33, 17, 200, 40, 90));
    const rt_image image = rt_load_image(folder / "logo.png", rt_mode_software);
    ASSERT_LT(image, -1);
    EXPECT_EQ(rt_get_image_width(image), 33);
    EXPECT_EQ(rt_get_image_height(image), 17);
    for (rt_color32 p : pixels_of(image)) {
        // JPEG is lossy, so each colour channel may differ by up to 4, but alpha must be exactly
        // 255.
        ASSERT_EQ(p >> 24, 255u);
        ASSERT_NEAR(static_cast<int>(p >> 16 & 255), 200, 4);
        ASSERT_NEAR(static_cast<int>(p >> 8 & 255), 40, 4);
        ASSERT_NEAR(static_cast<int>(p & 255), 90, 4);
    }
}

TEST_F(ImageLoad, BmpPixelFormats) {
    // A width of 13 leaves every depth except 32 bits with padded rows.
    for (int bits : {1, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        const Bmp bmp = make_bmp(13, 5, bits);
        folder.write("p.bmp", bmp.bytes);
        const rt_image image = rt_load_image(folder / "p.bmp", rt_mode_software);
        ASSERT_LT(image, -1) << rt_load_image_error();
        EXPECT_EQ(rt_get_image_width(image), 13);
        EXPECT_EQ(rt_get_image_height(image), 5);
        EXPECT_EQ(pixels_of(image), bmp.pixels);
    }
}

TEST_F(ImageLoad, ABmpWhoseStoredSizeIsWrongStillLoadsThroughTheOtherReaders) {
    Bmp bmp = make_bmp(4, 2, 24);
    // The low byte of the file size field is flipped. The stored size goes from 78 to 14 while the
    // file stays 78 bytes.
    bmp.bytes[2] ^= 0x40;
    folder.write("odd.bmp", bmp.bytes);
    const rt_image image = rt_load_image(folder / "odd.bmp", rt_mode_software);
    ASSERT_LT(image, -1);
    EXPECT_EQ(pixels_of(image), bmp.pixels);
}

// A PNG whose header claims another size, with a valid checksum.
Bytes png_claiming(unsigned w, unsigned h) {
    Bytes png = make_png(2, 2);
    // IHDR starts after the 8-byte signature. Its 4-byte length and 4-byte type come before the
    // big-endian width at +8 and height at +12.
    unsigned char* ihdr = png.data() + 8;
    for (int i = 0; i < 4; ++i) {
        ihdr[8 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
        ihdr[12 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    }
    // The CRC is recomputed so that only the size claim is wrong. The pixel data stays 2×2.
    lodepng_chunk_generate_crc(ihdr);
    return png;
}

// A JPEG whose frame header claims another size.
Bytes jpeg_claiming(unsigned w, unsigned h) {
    Bytes jpeg = make_jpeg(16, 16, 1, 2, 3);
    // This finds the first baseline frame marker. After it come a 2-byte length, a precision byte,
    // then height and width, big-endian. The bound keeps i+8 inside the data.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<unsigned char>(h >> 8);
            jpeg[i + 6] = static_cast<unsigned char>(h);
            jpeg[i + 7] = static_cast<unsigned char>(w >> 8);
            jpeg[i + 8] = static_cast<unsigned char>(w);
            break;
        }
    }
    return jpeg;
}

Bytes cut(Bytes b, std::size_t keep) {
    b.resize(keep);
    return b;
}

// A BMP cut short whose stored size still matches its length.
Bytes truncated_bmp() {
    // The full 40×40 file is 54+120·40 = 4854 bytes. It is cut to 300, and the size field's low
    // two bytes are set to 300. The upper two bytes are already 0.
    Bytes b = cut(make_bmp(40, 40, 24).bytes, 300);
    b[2] = static_cast<unsigned char>(300 & 255);
    b[3] = static_cast<unsigned char>(300 >> 8);
    return b;
}

// An 8-bit run-length BMP, which is not read.
Bytes rle_bmp() {
    Bytes b = make_bmp(4, 4, 8).bytes;
    // Byte 30 is the low byte of the compression field (14 + 16). 1 there marks 8-bit run-length
    // data.
    b[30] = 1;
    return b;
}

struct BadPicture {
    const char* name;
    Bytes bytes;
    const char* reason;  // a part of the reported reason
};

TEST_F(ImageLoad, BrokenOrAbsurdPicturesGiveMinusOneWithAClearReason) {
    const Bytes png = make_png(40, 40);
    Bytes bad_crc = png;
    // Flipping a byte midway means the stored CRC of the chunk holding it no longer matches.
    bad_crc[png.size() / 2] ^= 0x55;
    const Bytes jpeg = make_jpeg(64, 64, 10, 200, 30);
    // An empty reason matches any text, so those cases check only the file name. last_row.tga
    // lacks just 3 bytes of its final pixel. wide.png is refused at 20000×1, and many.png at 16384
    // on each side.
    const BadPicture cases[] = {
        {"empty.imf", {}, ""},
        {"text.imf", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, ""},
        {"half.png", cut(png, png.size() / 2), "PNG"},
        {"crc.png", bad_crc, "PNG"},
        {"signature_only.png", cut(png, 8), "PNG"},
        {"half.jpg", cut(jpeg, jpeg.size() / 2), "JPEG"},
        {"soi_only.jpg", {0xFF, 0xD8}, "JPEG"},
        {"soi_garbage.jpg", {0xFF, 0xD8, 1, 2, 3, 4, 5, 6, 7, 8}, "JPEG"},
        {"short.bmp", truncated_bmp(), "BMP: truncated"},
        {"short_other.bmp", cut(make_bmp(40, 40, 24).bytes, 300), "truncated"},
        {"rle.bmp", rle_bmp(), "BMP: compressed"},
        {"short.tga", cut(make_tga(40, 40), 2000), "truncated"},
        {"last_row.tga", cut(make_tga(40, 40), 18 + 40 * 40 * 4 - 3), "truncated"},
        {"anim.gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255, 0x3B}, ""},
        {"huge.png", png_claiming(100000, 100000), "too large"},
        {"wide.png", png_claiming(20000, 1), "too large"},
        {"huge.jpg", jpeg_claiming(60000, 60000), "too large"},
        {"many.png", png_claiming(16384, 16384), "too large"},
    };
    // Allocating and freeing a probe shows which handle comes next. Getting it again at the end
    // proves that no failed load kept an image.
    const rt_image probe = rt_new_image(1, 1, rt_mode_software);
    rt_free_image(probe);
    for (const BadPicture& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        EXPECT_EQ(rt_load_image(folder / c.name, rt_mode_software), rt_no_image);
        const std::string why(rt_load_image_error());
        // The reason must name the file as well as contain the expected fragment.
        EXPECT_NE(why.find(c.name), std::string::npos) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    // Nothing was left allocated: the next image takes the same handle.
    EXPECT_EQ(rt_new_image(1, 1, rt_mode_software), probe);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(ImageLoad, AMissingFileOrFolderGivesMinusOne) {
    EXPECT_EQ(rt_load_image(folder / "none.imf", rt_mode_software), rt_no_image);
    EXPECT_NE(rt_load_image_error().find("none.imf"), std::string_view::npos);
    // This path names the folder rather than a file inside it.
    EXPECT_EQ(rt_load_image(std::string(folder / ""), rt_mode_software), rt_no_image);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(ImageLoad, AnUnknownModeIsAnIllegalFunctionCall) {
    folder.write("a.png", make_png(2, 2));
    // The raised codes must be exactly one illegal-function-call code, and the load still returns
    // rt_no_image.
    EXPECT_EQ(errors_during([&] { EXPECT_EQ(rt_load_image(folder / "a.png", 256), rt_no_image); }),
              Codes{rt_err_illegal_function_call});
}

}  // namespace
