#include "render/text_printer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/rt_draw.h"
#include "platform/rt_glyph.h"

namespace {

// Hoehrmann's table-driven UTF-8 decoder, first form: the first 256 entries
// give each byte's class, the rest the next state by state * 16 + class.
// States: 0 accept, 1 reject, 2..8 inside a sequence.
constexpr std::uint32_t utf8_accept = 0;
constexpr std::uint32_t utf8_reject = 1;

constexpr std::array<std::uint8_t, 256 + 9 * 16> utf8_table{
    // 00..7F
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 80..BF: continuation bytes in three classes
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    // C0..DF: C0 and C1 never lead
    8, 8, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    // E0..EF, then F0..FF (F5..FF never lead)
    10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 3, 3, 11, 6, 6, 6, 5, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
    // state 0 (accept), state 1 (reject)
    0, 1, 2, 3, 5, 8, 7, 1, 1, 1, 4, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 2: one continuation byte to go; 3: two to go
    1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1,
    // 4: after E0 (A0..BF); 5: after ED (80..9F)
    1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1,
    // 6: after F0 (90..BF); 7: three to go
    1, 1, 1, 1, 1, 1, 1, 3, 1, 3, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 3, 1, 3, 1, 1, 1, 1, 1, 1,
    // 8: after F4 (80..8F)
    1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};

void utf8_decode(std::uint32_t& state, std::uint32_t& code, std::uint8_t byte) {
    const std::uint32_t type = utf8_table[byte];
    code = state != utf8_accept ? (byte & 0x3Fu) | (code << 6) : (0xFFu >> type) & byte;
    state = utf8_table[256 + state * 16 + type];
}

constexpr char32_t replacement_char = 0xFFFD;
constexpr std::int32_t builtin_advance = 8;
constexpr std::int32_t builtin_top_gap = 2;  // rows between y and a built-in glyph's first row

struct BuiltinMetrics {
    rt_font font;
    std::int32_t height;
    std::int32_t ascent;
};
constexpr std::array<BuiltinMetrics, 3> builtin_metrics{{{8, 9, 9}, {14, 15, 13}, {16, 17, 14}}};

const BuiltinMetrics* find_builtin(rt_font font) {
    for (const BuiltinMetrics& m : builtin_metrics) {
        if (m.font == font) return &m;
    }
    return nullptr;
}

// One call's placement: pen and width are kept wide so that no text length
// can overflow them; the results fit the 32-bit values they stand for.
struct Placement {
    std::int64_t x = 0;       // where the text starts
    std::int64_t pen = 0;
    std::int64_t origin = 0;  // baseline (loaded) or first glyph row (built-in)
    std::int64_t limit = 0;   // x + max_width
    bool limited = false;
    bool draw = false;
    std::int64_t width = 0;

    bool overruns(std::int64_t right) const { return limited && right > limit; }
};

// Coordinates beyond 32 bits are off every image.
void plot(std::int64_t x, std::int64_t y, std::uint32_t colour) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    if (x < lo || x > hi || y < lo || y > hi) return;
    rt_plot_pixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), colour);
}

enum class Step { next, stop };

Step place_builtin(Placement& p, char32_t code_point, std::int32_t rows, std::uint32_t colour) {
    if (p.overruns(p.pen + builtin_advance)) return Step::stop;
    if (code_point > 255) return Step::next;  // no glyph, no advance
    if (p.draw) {
        const std::uint8_t* ink = rt_builtin_glyph_ink(rows, static_cast<std::uint8_t>(code_point));
        for (std::int32_t r = 0; r < rows; ++r) {
            for (std::int32_t c = 0; c < 8; ++c) {
                if (ink[r * 8 + c] != 0) plot(p.pen + c, p.origin + r, colour);
            }
        }
    }
    p.pen += builtin_advance;
    p.width = p.pen - p.x;
    return Step::next;
}

void draw_coverage(const RtGlyphImage& g, std::int64_t left, std::int64_t top, float alpha_factor, std::uint32_t rgb) {
    if (g.bits == nullptr) return;
    for (std::int32_t r = 0; r < g.rows; ++r) {
        for (std::int32_t c = 0; c < g.width; ++c) {
            const auto alpha = static_cast<std::uint32_t>(static_cast<float>(rt_glyph_coverage(g, r, c)) * alpha_factor);
            plot(left + c, top + r, alpha << 24 | rgb);
        }
    }
}

// Design units to pixels through a 32-bit float ratio, truncated. No
// loaded font (no design units) gives 0 rather than a division by zero.
std::int32_t units_to_pixels(const RtFaceMetrics& face, std::int64_t units) {
    if (face.units_per_em == 0) return 0;
    const float ratio = static_cast<float>(units) / static_cast<float>(face.units_per_em);
    return static_cast<std::int32_t>(static_cast<float>(face.pixel_size) * ratio);
}

struct LoadedPen {
    rt_font font;
    RtFaceMetrics face;
    bool kerning;
    float alpha_factor;
    std::uint32_t rgb;
    rt_glyph previous = 0;
};

Step place_loaded(Placement& p, LoadedPen& f, char32_t code_point) {
    const rt_glyph glyph = rt_glyph_of(f.font, code_point);
    if (f.kerning && f.previous != 0 && glyph != 0) {
        // The kerning comes in pixels already, yet is converted as design
        // units: the text keeps the spacing it was laid out with.
        p.pen += units_to_pixels(f.face, rt_glyph_kerning(f.font, f.previous, glyph));
    }
    RtGlyphImage g;
    if (!rt_render_glyph(f.font, glyph, g)) return Step::next;
    if (p.overruns(p.pen + g.width)) return Step::stop;
    if (p.draw) draw_coverage(g, p.pen + g.left, p.origin - g.top, f.alpha_factor, f.rgb);
    p.pen += g.advance;
    f.previous = glyph;
    p.width = p.pen - p.x;
    return Step::next;
}

}  // namespace

std::int32_t render_utf8_text(std::int32_t x, std::int32_t y, std::string_view text, std::int64_t length,
                              std::int32_t kerning, std::int32_t draw, std::uint32_t colour,
                              std::int32_t max_width) {
    const rt_font font = rt_dest_font();
    const bool builtin = font < rt_first_loaded_font;
    if (builtin && find_builtin(font) == nullptr) return 0;  // 9, 15, 17: no table here
    const RtFaceMetrics face = rt_face_metrics(font);
    if (!builtin && face.units_per_em == 0) return 0;  // names no loaded font

    Placement p;
    p.x = x;
    p.pen = x;
    p.origin = static_cast<std::int64_t>(y) + (builtin ? builtin_top_gap : units_to_pixels(face, face.ascender));
    p.limit = static_cast<std::int64_t>(x) + max_width;
    p.limited = max_width != 0;
    p.draw = draw != 0;
    LoadedPen loaded{font, face, kerning != 0 && face.has_kerning,
                     static_cast<float>(colour >> 24) / 255.0f, colour & 0x00FFFFFFu};

    // A length past the text's end reads no further than the text.
    const std::int64_t end = std::min(length, static_cast<std::int64_t>(text.size()));
    std::uint32_t state = utf8_accept;
    std::uint32_t code = 0;
    for (std::int64_t i = 0; i < end;) {
        if (p.overruns(p.pen)) break;
        const std::uint32_t before = state;
        utf8_decode(state, code, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
        char32_t code_point = code;
        if (state == utf8_reject) {
            code_point = replacement_char;
            state = utf8_accept;
            if (before == utf8_accept) ++i;  // else the byte that broke the sequence starts afresh
        } else {
            ++i;
            if (state != utf8_accept) continue;
        }
        const Step step = builtin ? place_builtin(p, code_point, font, colour) : place_loaded(p, loaded, code_point);
        if (step == Step::stop) break;
    }
    return static_cast<std::int32_t>(p.width);
}

std::int32_t print_utf8_text(std::int32_t x, std::int32_t y, std::string_view text, std::int64_t length,
                             std::uint32_t colour, std::int32_t max_width) {
    return render_utf8_text(x, y, text, length, 1, 1, colour, max_width);
}

std::int32_t measure_utf8_text(std::string_view text, std::int64_t length, std::int32_t max_width) {
    return render_utf8_text(0, 0, text, length, 1, 0, 0, max_width);
}

std::int32_t utf8_font_height() {
    if (const BuiltinMetrics* m = find_builtin(rt_dest_font())) return m->height;
    const RtFaceMetrics face = rt_face_metrics(rt_dest_font());
    return units_to_pixels(face, face.ascender - face.descender);
}

std::int32_t utf8_font_ascent() {
    if (const BuiltinMetrics* m = find_builtin(rt_dest_font())) return m->ascent;
    const RtFaceMetrics face = rt_face_metrics(rt_dest_font());
    return units_to_pixels(face, face.ascender);
}

std::int32_t utf8_line_spacing() {
    const rt_font font = rt_dest_font();
    if (font < rt_first_loaded_font) return font;
    const RtFaceMetrics face = rt_face_metrics(font);
    return face.units_per_em != 0 ? units_to_pixels(face, face.line_height) + 2 : 0;
}

std::int32_t font_units_to_pixels(std::int64_t units) { return units_to_pixels(rt_face_metrics(rt_dest_font()), units); }
