// How many pixels a file of the secondary decoder can hold. Its readers
// take the picture's memory as soon as they know its size, so a header
// claiming a large picture is checked against the bytes that follow it.
// The bounds are loose on purpose: they only need to keep a small file
// from claiming a large picture.
#include <algorithm>
#include <cstdint>

#include "image_load_formats.h"

namespace {

std::int64_t little_u16(const unsigned char* p) { return p[0] | p[1] << 8; }
std::int64_t little_u32(const unsigned char* p) { return little_u16(p) | little_u16(p + 2) << 16; }

// The header fields read here, as the decoder reads them: bytes past the
// end of a short file read as zero.
constexpr std::size_t header_bytes = 30;
struct Header {
    unsigned char b[header_bytes] = {};
    explicit Header(const ImageLoadRequest& r) {
        std::copy_n(r.bytes, std::min(r.size, header_bytes), b);
    }
};

std::int64_t ceil_div(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

// Uncompressed rows (the reader has no run-length BMP), at least the
// pixels' own bits a row.
std::int64_t bmp_bytes_needed(const Header& h, std::int64_t width, std::int64_t height) {
    const std::int64_t header = little_u32(h.b + 14);
    const std::int64_t bits = header == 12 ? little_u16(h.b + 24) : little_u16(h.b + 28);
    return ceil_div(width * (bits < 1 ? 1 : bits), 8) * height;
}

constexpr std::int64_t tga_header = 18;
constexpr std::int64_t tga_run_pixels = 128;  // the most pixels one packet gives

// TGA: the data follows the header, the image id and the colour map.
// Plain types 1 to 3 store every pixel; run-length types (and any other)
// give at most 128 pixels a packet of one byte and one pixel.
std::int64_t tga_bytes_needed(const Header& h, std::int64_t width, std::int64_t height, std::int64_t& data_at) {
    const unsigned char* b = h.b;
    const std::int64_t map_bytes = b[1] == 0 ? 0 : little_u16(b + 5) * ceil_div(b[7], 8);
    data_at = tga_header + b[0] + map_bytes;
    const std::int64_t pixel_bytes = b[16] < 8 ? 1 : ceil_div(b[16], 8);
    const std::int64_t pixels = width * height;
    if (b[2] >= 1 && b[2] <= 3) return pixels * pixel_bytes;
    return ceil_div(pixels, tga_run_pixels) * (1 + pixel_bytes);
}

}  // namespace

bool image_load_other_fits_file(const ImageLoadRequest& request, std::int64_t width, std::int64_t height,
                                std::string& why) {
    const auto size = static_cast<std::int64_t>(request.size);
    std::int64_t data_at = 0;
    std::int64_t needed = 0;
    // The reader takes a file that begins with "BM" for a BMP and never
    // for a TGA.
    const Header header(request);
    if (header.b[0] == 'B' && header.b[1] == 'M') {
        needed = bmp_bytes_needed(header, width, height);
    } else {
        needed = tga_bytes_needed(header, width, height, data_at);
    }
    if (data_at + needed <= size) return true;
    why = "truncated: " + std::to_string(width) + " x " + std::to_string(height) + " pixels claimed by " +
          std::to_string(size) + " bytes";
    return false;
}
