/*
 * Loads a PSF1 console font, plain or gzip-compressed, into glyph bitmaps and a per-glyph list of
 * code points, and then finds glyphs by code point. read_whole pulls the whole file through zlib;
 * read_psf_font checks the header, copies the glyph rows and walks the Unicode table. psf_glyph_of
 * searches that table.
 */
#include "psf_font.h"

#include <stdexcept>

#include <zlib.h>

namespace {

constexpr std::uint8_t psf1_magic0 = 0x36;
constexpr std::uint8_t psf1_magic1 = 0x04;
constexpr std::uint8_t mode_512 = 0x01;
// Either bit marks a Unicode table, so a font with just one of them set is accepted.
constexpr std::uint8_t mode_has_table = 0x02 | 0x04;
constexpr std::uint16_t table_separator = 0xFFFF;  // ends a glyph's entries
constexpr std::uint16_t sequence_start = 0xFFFE;   // combining sequences follow

// gzread reads plain files unchanged, so both forms load alike.
std::vector<std::uint8_t> read_whole(const std::string& path) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (in == nullptr) throw std::runtime_error(path + ": cannot open");
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[1 << 14];
    int got = 0;
    while ((got = gzread(in, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + got);
    gzclose(in);
    // A negative count at loop end means gzread failed rather than reached end of file; the file
    // is closed before throwing.
    if (got < 0) throw std::runtime_error(path + ": read error");
    return data;
}

}  // namespace

PsfFont read_psf_font(const std::string& path) {
    const std::vector<std::uint8_t> data = read_whole(path);
    if (data.size() < 4 || data[0] != psf1_magic0 || data[1] != psf1_magic1) {
        throw std::runtime_error(path + ": not a PSF1 console font");
    }
    const std::uint8_t mode = data[2];
    if ((mode & mode_has_table) == 0) throw std::runtime_error(path + ": no Unicode table");
    PsfFont font;
    font.rows = data[3];
    const std::size_t glyphs = (mode & mode_512) ? 512 : 256;
    // Example: 512 glyphs of 16 rows take 8192 bytes, which start right after the 4-byte header.
    const std::size_t bitmap_bytes = glyphs * static_cast<std::size_t>(font.rows);
    if (font.rows == 0 || data.size() < 4 + bitmap_bytes) throw std::runtime_error(path + ": truncated");
    font.bitmaps.assign(data.begin() + 4, data.begin() + 4 + static_cast<std::ptrdiff_t>(bitmap_bytes));

    // Entries are 16-bit little-endian; only the single code points before
    // a glyph's first sequence marker name what it shows on its own.
    font.unicode.resize(glyphs);
    std::size_t at = 4 + bitmap_bytes;
    for (std::size_t g = 0; g < glyphs; ++g) {
        bool in_sequence = false;
        for (;;) {
            if (at + 2 > data.size()) throw std::runtime_error(path + ": truncated Unicode table");
            const std::uint16_t entry = static_cast<std::uint16_t>(data[at] | data[at + 1] << 8);
            at += 2;
            if (entry == table_separator) break;
            // Once set, in_sequence stays true until the separator, so the marker and every entry
            // after it are dropped.
            if (entry == sequence_start) in_sequence = true;
            if (!in_sequence) font.unicode[g].push_back(entry);
        }
    }
    return font;
}

// A linear scan in glyph order, so the lowest glyph listing `cp` wins; entries are 16-bit, so code
// points above 0xFFFF always give -1.
std::int32_t psf_glyph_of(const PsfFont& font, char32_t cp) {
    for (std::size_t g = 0; g < font.unicode.size(); ++g) {
        for (const char32_t c : font.unicode[g]) {
            if (c == cp) return static_cast<std::int32_t>(g);
        }
    }
    return -1;
}
