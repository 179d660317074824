// The loaded fonts' glyphs one by one, straight from FreeType.
#include "font_store.h"
#include "rt_glyph.h"

namespace {

// The bitmap as FreeType left it in the slot; bottom-up rows (which
// rendering never makes) and other pixel forms are placed but not drawn.
void describe_bitmap(const FT_GlyphSlot slot, RtGlyphImage& out) {
    // The origin is the slot's bitmap_left and bitmap_top, so the caller places the bitmap from
    // the pen and baseline without shifting it further.
    const FT_Bitmap& bm = slot->bitmap;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<std::int32_t>(bm.width);
    out.rows = static_cast<std::int32_t>(bm.rows);
    // advance.x is in 26.6 fixed point, so dividing by 64 gives whole pixels, truncated: 640
    // becomes 10 and 700 also becomes 10.
    out.advance = slot->advance.x / 64;
    out.one_bit = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    const bool coverage = bm.pixel_mode == FT_PIXEL_MODE_GRAY || out.one_bit;
    // Bits stay null for a negative pitch or any other pixel mode, while position, size and
    // advance are still filled in, so the caller can move the pen without drawing.
    out.bits = coverage && bm.pitch >= 0 ? bm.buffer : nullptr;
    out.pitch = bm.pitch;
}

}  // namespace

RtFaceMetrics rt_face_metrics(rt_font font) {
    const FT_Face face = font_store_face(font);
    // Built-in and unknown fonts have no face and get all-zero metrics.
    if (face == nullptr) return {};
    return {.units_per_em = face->units_per_EM,
            .ascender = face->ascender,
            .descender = face->descender,
            .line_height = face->height,
            .pixel_size = font_store_pixel_size(font),
            .has_kerning = FT_HAS_KERNING(face) != 0};
}

rt_glyph rt_glyph_of(rt_font font, char32_t code_point) {
    const FT_Face face = font_store_face(font);
    // 0 is FreeType's missing-glyph index, and the same answer is given when the font has no face.
    return face != nullptr ? FT_Get_Char_Index(face, code_point) : 0;
}

std::int64_t rt_glyph_kerning(rt_font font, rt_glyph left, rt_glyph right) {
    FT_Vector delta{0, 0};
    // delta.x is returned as FreeType gives it, still in 26.6 units and not divided by 64 like the
    // advances above.
    FT_Get_Kerning(font_store_face(font), left, right, FT_KERNING_DEFAULT, &delta);
    return delta.x;
}

bool rt_render_glyph(rt_font font, rt_glyph glyph, RtGlyphImage& out) {
    const FT_Face face = font_store_face(font);
    if (face == nullptr || FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) return false;
    // The size bound is checked before FT_Render_Glyph, so an oversized outline is refused before
    // any bitmap is made for it.
    if (!font_glyph_within_bounds(face->glyph, font_store_pixel_size(font))) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    // out.bits points into the face's glyph slot, so it stays valid only until the next glyph load
    // on this face.
    describe_bitmap(face->glyph, out);
    return true;
}
