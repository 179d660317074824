/*
 * Keeps the built-in bitmap fonts and the loaded FreeType fonts behind font numbers, each with a
 * 256-entry glyph cache indexed by Latin-1 code. font_store_load reads or shares the file's bytes,
 * makes a face at the pixel size, derives line metrics, and appends the font to `loaded`, so its
 * number is rt_first_loaded_font plus its index. font_store_glyph fills a cache entry on first use
 * and marks it ready even when rendering fails, so a glyph is never tried twice. Returned glyphs
 * point into the cache and stay valid until font_store_reset frees the faces and clears `loaded`.
 */
#include "font_store.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "whole_file.h"

#include FT_OUTLINE_H

namespace {

// coverage owns the bytes that glyph.coverage points to, so the pointer stays valid as long as the
// entry.
struct CachedGlyph {
    bool ready = false;
    FontGlyph glyph;
    std::vector<std::uint8_t> coverage;
};

using GlyphCache = std::array<CachedGlyph, 256>;

// A font file's bytes as read, with what identified the file then.
struct FontFile {
    std::string name;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    // FT_New_Memory_Face reads from this buffer without copying it, so the bytes must outlive
    // every face made from them; the shared_ptr in each LoadedFont keeps them alive.
    BigVector<FT_Byte> bytes;  // FreeType reads faces from here
};

struct LoadedFont {
    std::shared_ptr<const FontFile> file;  // shared by the sizes of one file
    FT_Face face = nullptr;
    std::int32_t pixel_size = 0;
    FontMetrics metrics;
    GlyphCache cache;
    // Running total of coverage bytes, checked against cache_budget before each new glyph is kept.
    std::int64_t cache_bytes = 0;  // coverage held by the cache
};

constexpr std::int64_t glyph_side_factor = 4;
constexpr std::int64_t glyph_side_slack = 8;
constexpr std::int64_t cache_glyph_side_factor = 2;

// At pixel size 16 the limit is 4 * 16 + 8 = 72 pixels each way.
std::int64_t glyph_side_limit(std::int32_t pixel_size) {
    return glyph_side_factor * pixel_size + glyph_side_slack;
}

// At pixel size 16 the side is 32, giving a budget of 256 * 32 * 32 = 262144 coverage bytes.
std::int64_t cache_budget(std::int32_t pixel_size) {
    const std::int64_t side = cache_glyph_side_factor * pixel_size;
    return 256 * side * side;
}

struct BuiltinFont {
    rt_font number;
    std::int32_t cell_width;
    std::int32_t rows;
    GlyphCache cache;
};

FT_Library library = nullptr;
std::vector<std::unique_ptr<LoadedFont>> loaded;
std::int64_t render_count = 0;
const FontGlyph empty_glyph{};

// Each entry gives the number, the cell width and the rows. Fonts 9, 15 and 17 reuse the
// 8-pixel-wide glyphs of 8, 14 and 16 and only advance one column further.
std::array<BuiltinFont, 6> builtins{{
    {8, 8, 8, {}},
    {9, 9, 8, {}},
    {14, 8, 14, {}},
    {15, 9, 14, {}},
    {16, 8, 16, {}},
    {17, 9, 16, {}},
}};

BuiltinFont* find_builtin(rt_font font) {
    for (BuiltinFont& b : builtins) {
        if (b.number == font) return &b;
    }
    return nullptr;
}

LoadedFont* find_loaded(rt_font font) {
    // Computed in 64 bits so that any font number is safe to test. Font 33 gives index 1, and a
    // number below the first loaded one gives a negative index and nullptr.
    const std::int64_t i = static_cast<std::int64_t>(font) - rt_first_loaded_font;
    if (i < 0 || i >= static_cast<std::int64_t>(loaded.size())) return nullptr;
    return loaded[static_cast<std::size_t>(i)].get();
}

// Design units to whole pixels, through a 32-bit float ratio as the UTF-8
// printer computes it, so both printers agree on the line.
std::int32_t units_to_pixels(const LoadedFont& f, long units) {
    // With units_per_EM 2048, ascender 1638 and pixel size 16, the ratio is about 0.7998 and 16
    // times it is about 12.8, which truncates to 12.
    const float ratio = static_cast<float>(units) / static_cast<float>(f.face->units_per_EM);
    return static_cast<std::int32_t>(static_cast<float>(f.pixel_size) * ratio);
}

// Font files are a few megabytes; anything far larger is not a font.
constexpr std::int64_t max_font_file = 64 << 20;

bool read_font_file(std::string_view name, BigVector<FT_Byte>& out) {
    std::string why;
    // An empty name or an empty file counts as unreadable, and the reason text is dropped.
    return !name.empty() && read_whole_file(std::string(name), max_font_file, out, why) && !out.empty();
}

// The game loads one file at two sizes: the second load takes the bytes
// the first read, while the file still has the same size and time.
std::shared_ptr<const FontFile> font_file(std::string_view name) {
    auto file = std::make_shared<FontFile>();
    file->name = std::string(name);
    std::error_code ec;
    file->size = std::filesystem::file_size(file->name, ec);
    // Sharing is considered only when both the size and the time could be read; otherwise the file
    // is always read again.
    const bool stamped = !ec;
    file->written = std::filesystem::last_write_time(file->name, ec);
    if (stamped && !ec) {
        for (const auto& f : loaded) {
            // Names are compared as strings, so the same file reached by a differently spelled
            // path is read a second time.
            if (f->file->name == file->name && f->file->size == file->size && f->file->written == file->written) {
                return f->file;
            }
        }
    }
    // A fresh FontFile becomes shareable only once its LoadedFont is pushed, so a failed load
    // leaves nothing behind for later loads to match.
    if (!read_font_file(name, file->bytes)) return nullptr;
    return file;
}

// Copies FreeType's bitmap as one coverage byte a pixel, top row first.
void copy_coverage(const FT_Bitmap& bm, std::vector<std::uint8_t>& out) {
    const std::int32_t w = static_cast<std::int32_t>(bm.width);
    const std::int32_t h = static_cast<std::int32_t>(bm.rows);
    // A negative pitch means rows are stored bottom-up; with h = 10, output row 0 reads stored row
    // 9.
    const std::int32_t stride = bm.pitch < 0 ? -bm.pitch : bm.pitch;
    out.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (std::int32_t r = 0; r < h; ++r) {
        const std::int32_t stored = bm.pitch < 0 ? h - 1 - r : r;
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(stored) * stride;
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(w);
        for (std::int32_t c = 0; c < w; ++c) {
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Mono bitmaps pack 8 pixels per byte with the high bit first; column 10 reads
                // byte 1 under mask 0x20.
                dst[c] = (src[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
            } else {
                dst[c] = src[c];
            }
        }
    }
}

void render_loaded_glyph(LoadedFont& f, std::uint8_t code, CachedGlyph& out) {
    // The count goes up before any failure, so it counts attempts, and a failed glyph is counted
    // once because its entry is still marked ready.
    ++render_count;
    const FT_UInt index = FT_Get_Char_Index(f.face, code);
    if (FT_Load_Glyph(f.face, index, FT_LOAD_DEFAULT) != 0) return;
    FT_GlyphSlot slot = f.face->glyph;
    if (!font_glyph_within_bounds(slot, f.pixel_size)) return;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    const FT_Bitmap& bm = slot->bitmap;
    const std::int64_t bytes = std::int64_t{bm.width} * bm.rows;
    // An over-budget glyph returns before left, top and advance are set, so it draws nothing and
    // does not move the pen.
    if (f.cache_bytes + bytes > cache_budget(f.pixel_size)) return;
    // In any other pixel mode, placement and advance are kept but width, rows and coverage stay
    // empty.
    if (bm.pixel_mode == FT_PIXEL_MODE_GRAY || bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        f.cache_bytes += bytes;
        copy_coverage(bm, out.coverage);
        out.glyph.width = static_cast<std::int32_t>(bm.width);
        out.glyph.rows = static_cast<std::int32_t>(bm.rows);
        // A glyph with no pixels, such as a space, gets null coverage.
        out.glyph.coverage = out.coverage.empty() ? nullptr : out.coverage.data();
    }
    out.glyph.left = slot->bitmap_left;
    out.glyph.top = slot->bitmap_top;
    out.glyph.advance = static_cast<std::int32_t>(slot->advance.x / 64);
}

void make_builtin_glyph(const BuiltinFont& b, std::uint8_t code, CachedGlyph& out) {
    // top equal to rows puts the bitmap's top at baseline minus rows; since a built-in's ascent is
    // also rows, that is the line's top.
    out.glyph.top = b.rows;
    out.glyph.advance = b.cell_width;
    const std::uint8_t* ink = rt_builtin_glyph_ink(b.rows, code);
    // Only rows 8, 14 and 16 have ink; any other count would leave a glyph that advances but draws
    // nothing.
    if (ink == nullptr) return;
    out.coverage.assign(static_cast<std::size_t>(8 * b.rows), 0);
    for (std::size_t i = 0; i < out.coverage.size(); ++i) out.coverage[i] = ink[i] ? 255 : 0;
    out.glyph.width = 8;
    out.glyph.rows = b.rows;
    out.glyph.coverage = out.coverage.data();
}

}  // namespace

bool font_glyph_within_bounds(FT_GlyphSlot slot, std::int32_t pixel_size) {
    std::int64_t width = slot->bitmap.width;
    std::int64_t rows = slot->bitmap.rows;
    // An outline's control box is in 26.6 units, so it is divided by 64. A bitmap glyph is
    // measured by the bitmap already in the slot.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox box{};
        FT_Outline_Get_CBox(&slot->outline, &box);
        width = (static_cast<std::int64_t>(box.xMax) - box.xMin) / 64;
        rows = (static_cast<std::int64_t>(box.yMax) - box.yMin) / 64;
    }
    const std::int64_t limit = glyph_side_limit(pixel_size);
    return width <= limit && rows <= limit;
}

const std::uint8_t* rt_builtin_glyph_ink(std::int32_t rows, std::uint8_t code) {
    switch (rows) {
    case 8: return &builtin_glyphs_8[code][0][0];
    // Starting at row 1 and reading 14 contiguous 8-byte rows takes rows 1 to 14 of the 16-row
    // glyph.
    case 14: return &builtin_glyphs_16[code][1][0];  // the 16-row glyph less its top and bottom rows
    case 16: return &builtin_glyphs_16[code][0][0];
    default: return nullptr;
    }
}

rt_font font_store_load(std::string_view file, std::int32_t pixel_size) {
    if (pixel_size < 1) return -1;
    // The FreeType library is created on the first load and kept, and font_store_reset does not
    // free it.
    if (library == nullptr && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        return -1;
    }
    auto f = std::make_unique<LoadedFont>();
    f->file = font_file(file);
    // On every early return the unique_ptr frees the half-built font, and no number is used up.
    if (f->file == nullptr) return -1;
    const BigVector<FT_Byte>& bytes = f->file->bytes;
    if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &f->face) != 0) {
        return -1;
    }
    // Without design units the line metrics have no meaning.
    if (f->face->units_per_EM == 0 || FT_Set_Pixel_Sizes(f->face, 0, static_cast<FT_UInt>(pixel_size)) != 0) {
        FT_Done_Face(f->face);
        return -1;
    }
    f->pixel_size = pixel_size;
    f->metrics.ascent = units_to_pixels(*f, f->face->ascender);
    // The descender is negative, so this is the full span: 1638 - (-410) = 2048 units, which at 16
    // pixels gives 16 rows.
    f->metrics.height = units_to_pixels(*f, f->face->ascender - f->face->descender);
    loaded.push_back(std::move(f));
    // The number comes from the size after the push, so the first load gets rt_first_loaded_font
    // itself.
    return rt_first_loaded_font + static_cast<rt_font>(loaded.size() - 1);
}

bool font_store_known(rt_font font) { return find_builtin(font) != nullptr || find_loaded(font) != nullptr; }

bool font_store_is_loaded(rt_font font) { return find_loaded(font) != nullptr; }

FT_Face font_store_face(rt_font font) {
    const LoadedFont* f = find_loaded(font);
    return f != nullptr ? f->face : nullptr;
}

std::int32_t font_store_pixel_size(rt_font font) {
    const LoadedFont* f = find_loaded(font);
    return f != nullptr ? f->pixel_size : 0;
}

FontMetrics font_store_metrics(rt_font font) {
    if (const LoadedFont* f = find_loaded(font)) return f->metrics;
    // A built-in's baseline is its bottom row, so its ascent and height are both its rows.
    if (const BuiltinFont* b = find_builtin(font)) return {b->rows, b->rows};
    return {};
}

const FontGlyph& font_store_glyph(rt_font font, std::uint8_t code) {
    if (LoadedFont* f = find_loaded(font)) {
        CachedGlyph& g = f->cache[code];
        if (!g.ready) {
            render_loaded_glyph(*f, code, g);
            // Marked ready even when rendering failed, so a refused glyph keeps its empty entry
            // and is not rendered again.
            g.ready = true;
        }
        return g.glyph;
    }
    if (BuiltinFont* b = find_builtin(font)) {
        CachedGlyph& g = b->cache[code];
        if (!g.ready) {
            make_builtin_glyph(*b, code, g);
            g.ready = true;
        }
        return g.glyph;
    }
    return empty_glyph;
}

std::int64_t font_store_render_count() { return render_count; }

void font_store_reset() {
    // The faces are freed before `loaded` is cleared, because they read from the file bytes that
    // clearing releases.
    for (auto& f : loaded) FT_Done_Face(f->face);
    loaded.clear();
    render_count = 0;
}
