// Text state of the destination and printing a line of Latin-1 text.
#include <algorithm>

#include "font_store.h"
#include "image_store.h"
#include "pixel_blend.h"
#include "rt_text.h"

namespace {

// Returns the current destination image. When there is none it raises rt_err_invalid_handle and
// still returns null, so every caller has to stop on null itself.
RtImage* text_dest(rt_where where) {
    RtImage* image = rt_dest();
    if (image == nullptr) rt_error(rt_err_invalid_handle, where);
    return image;
}

// Fills the inclusive rectangle x1..x2 by y1..y2, clipped to the image, and blends only when the
// image has blending on. For example, x1 = -3 and x2 = 2 on a 10-wide image cover columns 0..2. A
// rectangle wholly outside the image leaves an empty range, so nothing is written.
void fill_cells(RtImage& image, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                rt_color32 colour) {
    x1 = std::max<std::int64_t>(x1, 0);
    y1 = std::max<std::int64_t>(y1, 0);
    x2 = std::min<std::int64_t>(x2, image.width - 1);
    y2 = std::min<std::int64_t>(y2, image.height - 1);
    for (std::int64_t y = y1; y <= y2; ++y) {
        std::uint32_t* row = image.pixels.data() + y * image.width;
        for (std::int64_t x = x1; x <= x2; ++x) blend_pixel(row[x], colour, image.blend);
    }
}

void draw_glyph(RtImage& image, const FontGlyph& g, std::int64_t left, std::int64_t top, rt_color32 colour) {
    if (g.coverage == nullptr) return;
    const std::uint32_t ink_alpha = colour >> 24;
    const std::uint32_t rgb = colour & 0x00FFFFFFu;
    const std::int64_t c0 = std::max<std::int64_t>(0, -left);
    const std::int64_t c1 = std::min<std::int64_t>(g.width, image.width - left);
    const std::int64_t r0 = std::max<std::int64_t>(0, -top);
    const std::int64_t r1 = std::min<std::int64_t>(g.rows, image.height - top);
    for (std::int64_t r = r0; r < r1; ++r) {
        const std::uint8_t* cov = g.coverage + r * g.width;
        std::uint32_t* row = image.pixels.data() + (top + r) * image.width;
        for (std::int64_t c = c0; c < c1; ++c) {
            // Zero coverage is skipped so that an image with blending off does not get transparent
            // pixels written around each glyph.
            if (cov[c] == 0) continue;
            // Coverage scales the ink's own alpha, rounded: coverage 128 under ink alpha 255 gives
            // alpha 128.
            const std::uint32_t alpha = div255_round(cov[c] * ink_alpha);
            blend_pixel(row[left + c], alpha << 24 | rgb, image.blend);
        }
    }
}

}  // namespace

// Unlike the setters, this raises no error without a destination and just answers 0.
rt_font rt_dest_font() {
    const RtImage* image = rt_dest();
    return image != nullptr ? image->font : 0;
}

rt_font rt_load_font(std::string_view file, std::int32_t pixel_size, std::string_view options) {
    // "BOLD" is taken as the font file draws it; no option changes a glyph.
    (void)options;
    return font_store_load(file, pixel_size);
}

void rt_set_font(rt_font font, rt_where where) {
    RtImage* image = text_dest(where);
    if (image == nullptr) return;
    // An unknown handle raises rt_err_invalid_handle and leaves the font as it was.
    if (!font_store_known(font)) {
        rt_error(rt_err_invalid_handle, where);
        return;
    }
    image->font = font;
}

void rt_set_print_mode(RtPrintMode mode, rt_image image, rt_where where) {
    // Handle 0 means the current destination. Any other handle is checked as an image.
    RtImage* target = image == 0 ? text_dest(where) : rt_image_checked(image, where);
    if (target == nullptr) return;
    const auto value = static_cast<std::int32_t>(mode);
    // Only modes 1..3 are stored. Any other value is an illegal function call.
    if (value < 1 || value > 3) {
        rt_error(rt_err_illegal_function_call, where);
        return;
    }
    target->print_mode = value;
}

void rt_color(rt_color32 foreground, rt_where where) {
    if (RtImage* image = text_dest(where)) image->foreground = foreground;
}

void rt_color(rt_color32 foreground, rt_color32 background, rt_where where) {
    if (RtImage* image = text_dest(where)) {
        image->foreground = foreground;
        image->background = background;
    }
}

void rt_locate(std::int32_t row, std::int32_t column, rt_where where) {
    RtImage* image = text_dest(where);
    if (image == nullptr) return;
    // Rows and columns count from 1. Only the lower bound is checked here, and a rejected call
    // leaves the cursor where it was.
    if (row < 1 || column < 1) {
        rt_error(rt_err_illegal_function_call, where);
        return;
    }
    image->cursor_row = row;
    image->cursor_column = column;
}

// (x, y) is the top-left corner of the text cell. Unless the mode keeps the background, a box as
// wide as the summed advances and as tall as the font is filled with the background colour first,
// and then the glyphs are drawn over it.
void rt_print_string(std::int32_t x, std::int32_t y, std::string_view text, rt_where where) {
    RtImage* image = text_dest(where);
    if (image == nullptr || text.empty()) return;
    const rt_font font = image->font;
    const FontMetrics metrics = font_store_metrics(font);
    const auto mode = static_cast<RtPrintMode>(image->print_mode);

    if (mode != RtPrintMode::keep_background) {
        std::int64_t width = 0;
        // Casting to uint8_t makes Latin-1 bytes above 127 index glyphs 128..255 instead of going
        // negative.
        for (const char ch : text) width += font_store_glyph(font, static_cast<std::uint8_t>(ch)).advance;
        // With x = 10 and advances summing to 24, the fill covers columns 10..33. The sums are
        // taken in 64 bits so they cannot overflow.
        fill_cells(*image, x, y, static_cast<std::int64_t>(x) + width - 1,
                   static_cast<std::int64_t>(y) + metrics.height - 1, image->background);
    }
    if (mode == RtPrintMode::only_background) return;

    // Glyph tops count upward from a baseline that lies ascent pixels below y. Each glyph starts
    // at the pen plus its left bearing, and the pen then moves on by its advance.
    const std::int64_t baseline = static_cast<std::int64_t>(y) + metrics.ascent;
    std::int64_t pen = x;
    for (const char ch : text) {
        const FontGlyph& g = font_store_glyph(font, static_cast<std::uint8_t>(ch));
        draw_glyph(*image, g, pen + g.left, baseline - g.top, image->foreground);
        pen += g.advance;
    }
}
