// BMP pictures: uncompressed rows of 1, 4, 8, 16, 24 or 32 bits a pixel,
// palettes and bit-field masks; every read is checked against the file.
#include <bit>
#include <cstring>

#include "image_load_formats.h"

namespace {

// Reads little-endian values. A read that would pass the end of the file gives 0 instead of
// failing, and the checks that follow then see zeros.
struct Reader {
    const unsigned char* bytes;
    std::size_t size;
    std::uint32_t u16(std::size_t at) const { return at + 2 <= size ? bytes[at] | bytes[at + 1] << 8 : 0; }
    std::uint32_t u32(std::size_t at) const {
        return at + 4 <= size ? u16(at) | u16(at + 2) << 16 : 0;
    }
};

// One colour channel held under a bit mask, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;
    // The shift is the number of zero bits below the mask, and max is the mask shifted down. For
    // example, mask 0x7C00 gives shift 10 and max 31.
    explicit Channel(std::uint32_t m = 0) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    // Scales with rounding. With max 31, a value of 16 gives (4080 + 15) / 31 = 132. With no mask,
    // `absent` is returned: callers pass 0 for colours and 255 for alpha, so a picture without an
    // alpha mask is opaque.
    std::uint32_t get(std::uint32_t pixel, std::uint32_t absent) const {
        if (mask == 0) return absent;
        const std::uint64_t v = (pixel & mask) >> shift;
        return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
    }
};

struct BmpLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;  // rows, always positive
    bool top_down = false;
    int bits = 0;
    std::size_t pixels_at = 0;
    std::size_t stride = 0;
    std::size_t palette_at = 0;
    // Palette entries are 4 bytes, or 3 with the 12-byte core header.
    std::size_t palette_entry = 4;
    std::uint32_t palette_size = 0;
    Channel red, green, blue, alpha;
};

constexpr std::uint32_t bi_rgb = 0;
constexpr std::uint32_t bi_bitfields = 3;
constexpr std::uint32_t bi_alphabitfields = 6;

// The header size at offset 14 selects the layout: 12 is the core header with 16-bit sizes and no
// compression, and 40 or more is the longer one.
bool read_layout(const Reader& r, BmpLayout& bmp, std::string& why) {
    const std::uint32_t header = r.u32(14);
    if (r.size < 26 || (header != 12 && header < 40) || 14 + std::size_t{header} > r.size) {
        why = "BMP: damaged header";
        return false;
    }
    std::uint32_t compression = bi_rgb;
    if (header == 12) {
        bmp.width = r.u16(18);
        bmp.height = r.u16(20);
        bmp.bits = static_cast<int>(r.u16(24));
        bmp.palette_entry = 3;
    } else {
        bmp.width = static_cast<std::int32_t>(r.u32(18));
        const auto h = static_cast<std::int32_t>(r.u32(22));
        bmp.top_down = h < 0;
        // A negative height means rows are stored top down. It is negated in 64 bits, so the
        // smallest 32-bit value cannot overflow.
        bmp.height = h < 0 ? -std::int64_t{h} : h;
        bmp.bits = static_cast<int>(r.u16(28));
        compression = r.u32(30);
        bmp.palette_size = r.u32(46);
    }
    bmp.pixels_at = r.u32(10);
    bmp.palette_at = 14 + std::size_t{header};
    // A palette size of 0 at 8 bits or fewer means the full 2^bits entries.
    if (bmp.bits <= 8 && bmp.palette_size == 0) bmp.palette_size = 1u << bmp.bits;

    if (compression == bi_bitfields || compression == bi_alphabitfields) {
        // The masks follow a 40-byte header, or sit inside a longer one.
        const std::size_t masks = 14 + 40;
        bmp.red = Channel(r.u32(masks));
        bmp.green = Channel(r.u32(masks + 4));
        bmp.blue = Channel(r.u32(masks + 8));
        if (compression == bi_alphabitfields || header >= 56) bmp.alpha = Channel(r.u32(masks + 12));
        // With a bare 40-byte header, the masks sit between the header and the palette, which
        // therefore starts 12 or 16 bytes later.
        if (header == 40) bmp.palette_at += compression == bi_alphabitfields ? 16 : 12;
        if (bmp.bits != 16 && bmp.bits != 32) compression = 1;  // refused below
    } else if (bmp.bits == 16) {
        bmp.red = Channel(0x7C00);
        bmp.green = Channel(0x03E0);
        bmp.blue = Channel(0x001F);
    } else if (bmp.bits == 32) {
        // Plain 32-bit rows keep an unused fourth byte: opaque.
        bmp.red = Channel(0x00FF0000);
        bmp.green = Channel(0x0000FF00);
        bmp.blue = Channel(0x000000FF);
    }
    const bool known_bits = bmp.bits == 1 || bmp.bits == 4 || bmp.bits == 8 || bmp.bits == 16 || bmp.bits == 24 ||
                            bmp.bits == 32;
    if (!known_bits || (compression != bi_rgb && compression != bi_bitfields && compression != bi_alphabitfields)) {
        why = "BMP: compressed or unknown pixel format";
        return false;
    }
    return true;
}

// An index past the palette, or an entry past the end of the file, gives opaque black. Entries are
// stored blue, green, red.
std::uint32_t palette_colour(const Reader& r, const BmpLayout& bmp, std::uint32_t index) {
    if (index >= bmp.palette_size) return 0xFF000000u;
    const std::size_t at = bmp.palette_at + index * bmp.palette_entry;
    if (at + 3 > r.size) return 0xFF000000u;
    return rt_make_rgba32(r.bytes[at + 2], r.bytes[at + 1], r.bytes[at], 255);
}

std::uint32_t pixel_at(const Reader& r, const BmpLayout& bmp, const unsigned char* row, std::int64_t x) {
    switch (bmp.bits) {
        case 1:
            // The leftmost pixel is the high bit. For example, x 10 reads byte 1, shifted right by
            // 5.
            return palette_colour(r, bmp, row[x / 8] >> (7 - x % 8) & 1);
        case 4:
            // Even x is the high nibble.
            return palette_colour(r, bmp, row[x / 2] >> (x % 2 == 0 ? 4 : 0) & 15);
        case 8:
            return palette_colour(r, bmp, row[x]);
        case 24:
            // 24-bit pixels are stored blue, green, red.
            return rt_make_rgba32(row[3 * x + 2], row[3 * x + 1], row[3 * x], 255);
        default: {
            const unsigned char* p = row + x * (bmp.bits / 8);
            const std::uint32_t v = bmp.bits == 16 ? p[0] | p[1] << 8 : p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
            return rt_make_rgba32(bmp.red.get(v, 0), bmp.green.get(v, 0), bmp.blue.get(v, 0), bmp.alpha.get(v, 255));
        }
    }
}

}  // namespace

bool image_load_bmp(const ImageLoadRequest& request, ImagePixels& out, std::string& why) {
    const Reader r{request.bytes, request.size};
    BmpLayout bmp;
    if (!read_layout(r, bmp, why) || !image_load_size_ok(bmp.width, bmp.height, why)) return false;
    // The size is within limits here, so this cannot overflow. The rows
    // must all be in the file before the picture's memory is taken.
    bmp.stride = static_cast<std::size_t>((bmp.width * bmp.bits + 31) / 32 * 4);
    // The offset is tested first, so the subtraction cannot wrap. Dividing by the stride, rather
    // than multiplying it by the height, cannot overflow, and the stride is at least 4.
    if (bmp.pixels_at > r.size || (r.size - bmp.pixels_at) / bmp.stride < static_cast<std::size_t>(bmp.height)) {
        why = "BMP: truncated pixel data";
        return false;
    }
    if (!image_load_alloc(out, bmp.width, bmp.height, why)) return false;
    std::uint32_t* to = out.pixels.data();
    for (std::int64_t y = 0; y < bmp.height; ++y) {
        // Bottom-up files store the last row first, so the stored row index is flipped.
        const std::int64_t stored = bmp.top_down ? y : bmp.height - 1 - y;
        const unsigned char* row = r.bytes + bmp.pixels_at + static_cast<std::size_t>(stored) * bmp.stride;
        for (std::int64_t x = 0; x < bmp.width; ++x) *to++ = pixel_at(r, bmp, row, x);
    }
    return true;
}
