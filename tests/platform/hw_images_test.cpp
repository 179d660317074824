// Hardware images without a display side (the headless backend) draw in
// software exactly like software images; and every software drawing path
// counts as a change of the image it draws on, which is what makes the
// display side upload a changed picture again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "headless.h"
#include "image_store.h"
#include "rt_alpha.h"
#include "rt_display.h"
#include "rt_draw.h"
#include "rt_image.h"
#include "rt_text.h"
#include "rt_triangle.h"

namespace {

// A sheet of soft, see-through and opaque pixels.
rt_image make_sheet(std::int32_t mode) {
    // Each call makes a fresh 40×30 image of the given mode, so the two modes start from identical
    // pixels.
    const rt_image sheet = rt_new_image(40, 30, mode);
    std::uint32_t* px = rt_image_pixels(sheet);
    for (std::uint32_t i = 0; i < 40 * 30; ++i) {
        // Multiples of 7 are tested first. Index 35 is clear (0), index 10 is soft (90) and index
        // 1 is opaque (255).
        const std::uint32_t alpha = (i % 7 == 0) ? 0u : (i % 5 == 0 ? 90u : 255u);
        // The low 24 colour bits come from the index times a constant, masked so that they never
        // reach the alpha byte.
        px[i] = alpha << 24 | (i * 2654435761u & 0x00FFFFFFu);
    }
    return sheet;
}

// What the game does with its canvas and sheets, on images of one mode.
std::vector<std::uint32_t> compose(std::int32_t mode) {
    // Resetting first lets both calls of compose start from the same store and the same handles.
    headless_reset();
    const rt_image screen = rt_new_image(160, 120, 32);
    rt_screen(screen);
    // The blank image is copied into the tested mode, so the canvas as well as the sheet has that
    // mode.
    const rt_image canvas = rt_copy_image(rt_new_image(120, 90, 32), mode);
    const rt_image sheet = make_sheet(mode);
    // These are the colour bounds handed to both rt_set_alpha calls below: alpha 1 with black up
    // to opaque white.
    const rt_color32 any_low = rt_make_rgba32(0, 0, 0, 1), any_high = rt_make_rgba32(255, 255, 255, 255);
    // The destination runs from (-5,-3) to (130,95), past every edge of the 120×90 canvas, while
    // the source is the sheet's left half.
    rt_put_image(-5, -3, 130, 95, sheet, canvas, 0, 0, 19, 29, true);  // scaled, smoothing asked for
    // The destination runs from x 70 down to 50, which gives the mirroring.
    rt_put_image(70, 10, 50, 40, sheet, canvas, 20, 0, 39, 29, true);  // mirrored
    rt_map_triangle(0, {0, 0, 39, 0, 39, 29}, sheet, {10, 50, 70, 40, 60, 85}, canvas, false);
    // The sheet is changed between the triangles, so the later draws read altered source pixels,
    // and the sheet itself ends up in the compared output.
    rt_set_alpha(255, any_low, any_high, sheet);
    rt_map_triangle_faded(0, {0, 0, 0, 29, 39, 29}, sheet, {30, 20, 5, 70, 90, 88}, canvas, false, 128);
    rt_set_alpha(77, any_low, any_high, sheet);
    // The source corners reach (80,60), beyond the 40×30 sheet.
    rt_map_triangle(0, {0, 0, 80, 0, 80, 60}, sheet, {0, 0, 119, 0, 119, 89}, canvas, false);  // wraps
    rt_set_dest(screen);
    // With 0 in the destination slot, the draw goes to the destination set just above.
    rt_put_image(0, 0, 159, 119, canvas, 0, 0, 0, 119, 89, true);
    // The screen is snapshotted before the canvas is cleared, so the clear shows only in the
    // canvas part.
    std::vector<std::uint32_t> out(rt_image_pixels(screen), rt_image_pixels(screen) + 160 * 120);
    rt_set_dest(canvas);
    rt_cls(0, rt_make_rgba32(10, 20, 30, 40));
    // The output is 160×120 screen values, then 120×90 canvas values, then 40×30 sheet values, in
    // that order.
    out.insert(out.end(), rt_image_pixels(canvas), rt_image_pixels(canvas) + 120 * 90);
    out.insert(out.end(), rt_image_pixels(sheet), rt_image_pixels(sheet) + 40 * 30);
    EXPECT_TRUE(headless_error_boxes().empty());
    return out;
}

// Equality covers every pixel of screen, canvas and sheet, alpha included.
TEST(HardwareImages, WithoutADisplaySideTheyDrawExactlyLikeSoftwareImages) {
    const std::vector<std::uint32_t> software = compose(rt_mode_software);
    const std::vector<std::uint32_t> hardware = compose(rt_mode_hardware);
    EXPECT_EQ(software, hardware);
}

TEST(HardwareImages, EverySoftwareDrawingPathChangesTheImageItDrawsOn) {
    headless_reset();
    const rt_image screen = rt_new_image(64, 48, 32);
    rt_screen(screen);
    const rt_image picture = rt_new_image(64, 48, 32);
    const rt_image other = rt_new_image(64, 48, 32);
    // The generation is read straight from the image store, which is how each write is observed.
    const auto generation = [](rt_image image) { return rt_image_lookup(image)->generation; };
    // Handing out the pixel pointer counts as a write, because the caller can change pixels
    // through it.
    const std::vector<std::pair<const char*, std::function<void()>>> writers = {
        {"put", [&] { rt_put_image(0, 0, 9, 9, other, picture, 0, 0, 9, 9, false); }},
        {"put on the destination", [&] { rt_set_dest(picture); rt_put_image(0, 0, 9, 9, other, 0, 0, 0, 9, 9, false); }},
        {"triangle", [&] { rt_map_triangle(0, {0, 0, 9, 0, 9, 9}, other, {0, 0, 9, 0, 9, 9}, picture, false); }},
        {"faded triangle",
         [&] { rt_map_triangle_faded(0, {0, 0, 9, 0, 9, 9}, other, {0, 0, 9, 0, 9, 9}, picture, false, 9); }},
        {"alpha", [&] { rt_set_alpha(3, 0, 0xFFFFFFFFu, picture); }},
        {"clear", [&] { rt_set_dest(picture); rt_cls(0, 0); }},
        {"line", [&] { rt_set_dest(picture); rt_line(0, 0, 5, 5, 0xFFFFFFFFu, RtLineMode::line); }},
        {"pixel", [&] { rt_set_dest(picture); rt_plot_pixel(1, 1, 0xFFFFFFFFu); }},
        {"text", [&] { rt_set_dest(picture); rt_print_string(0, 0, "A"); }},
        {"pixel access", [&] { rt_image_pixels(picture); }},
    };
    for (const auto& [name, write] : writers) {
        // The destination goes back to the screen before each writer, so a writer that passes the
        // picture explicitly is not helped by an earlier rt_set_dest.
        rt_set_dest(screen);
        const std::uint64_t before = generation(picture), source_before = generation(other);
        write();
        EXPECT_GT(generation(picture), before) << name;
        // The source image must not be counted as changed by any drawing path.
        EXPECT_EQ(generation(other), source_before) << name << ": a source is only read";
    }
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST(HardwareImages, EveryImageCarriesASerialNoOtherEverHad) {
    headless_reset();
    const rt_image first = rt_new_image(4, 4, 33);
    const std::uint64_t first_serial = rt_image_lookup(first)->serial;
    rt_free_image(first);
    // The handle is the same but the serial differs, so only the serial tells the freed image from
    // the new one.
    const rt_image again = rt_new_image(4, 4, 33);  // the same handle, reused
    EXPECT_EQ(again, first);
    EXPECT_NE(rt_image_lookup(again)->serial, first_serial);
    // A copy gets its own serial, even though it is made from a live image.
    const rt_image copy = rt_copy_image(again, 33);
    EXPECT_NE(rt_image_lookup(copy)->serial, rt_image_lookup(again)->serial);
}

}  // namespace
