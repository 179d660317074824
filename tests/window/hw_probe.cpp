// Hardware images on the real backend, under Xvfb: each scene is drawn
// twice in one program, once with a hardware canvas and sheet (drawn on the
// display side) and once with software ones, and the two windows the X
// server shows must agree within a small tolerance (see hw_compare.cpp).
// Ends with status 0 when every scene agrees, 1 otherwise.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "hw_handoff.h"
#include "presented_frame.h"
#include "rt_alpha.h"
#include "rt_display.h"
#include "rt_draw.h"
#include "rt_image.h"
#include "rt_program.h"
#include "rt_triangle.h"

namespace {

using namespace std::chrono_literals;

constexpr int width = 960, height = 540;
constexpr int close_channel = 6;
constexpr double max_far_share = 0.0005;

Display* x = nullptr;
Window window = 0;
int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "hw probe: %s\n", what.c_str());
    ++failures;
}

// A sheet of two 40 x 60 frames: opaque body, soft edge, see-through holes.
rt_image make_sheet(std::int32_t mode) {
    const rt_image sheet = rt_new_image(80, 60, mode);
    std::uint32_t* px = rt_image_pixels(sheet);
    for (int y = 0; y < 60; ++y) {
        for (int c = 0; c < 80; ++c) {
            const int fx = c % 40;
            std::uint32_t alpha = 255;
            if (fx < 3 || fx > 36 || y < 2) alpha = 0;
            else if (fx < 6 || fx > 33) alpha = 120;
            else if ((fx / 5 + y / 5) % 4 == 0) alpha = 0;
            const std::uint32_t r = c < 40 ? 220u : 40u, g = static_cast<std::uint32_t>(y * 4), b = static_cast<std::uint32_t>(fx * 6);
            px[y * 80 + c] = alpha << 24 | r << 16 | g << 8 | b;
        }
    }
    return sheet;
}

// A software picture with stripes, 200 x 100.
rt_image make_picture() {
    const rt_image picture = rt_new_image(200, 100, rt_mode_software);
    std::uint32_t* px = rt_image_pixels(picture);
    for (int i = 0; i < 200 * 100; ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>((i % 200) / 10 % 2 ? 0x2060A0 : 0xC0C040);
    return picture;
}

const rt_color32 any_low = rt_make_rgba32(0, 0, 0, 1), any_high = rt_make_rgba32(255, 255, 255, 255);

struct Scene {
    const char* name;
    std::function<void(rt_image screen, std::int32_t mode)> draw;
};

// What the game does: background, plain, mirrored, scaled, turned and faded
// sprites on the canvas, the canvas onto the screen, screen furniture over it.
void sprites(rt_image screen, std::int32_t mode) {
    const rt_image canvas = rt_copy_image(rt_new_image(960, 540, rt_mode_software), mode);
    const rt_image sheet = make_sheet(mode);
    const rt_image picture = make_picture();
    rt_map_triangle(0, {0, 0, 199, 0, 199, 99}, picture, {0, 0, 959, 0, 959, 539}, canvas, false);
    rt_map_triangle(0, {0, 99, 199, 99, 0, 0}, picture, {0, 539, 959, 539, 0, 0}, canvas, false);
    rt_put_image(100, 100, 139, 159, sheet, canvas, 0, 0, 39, 59, true);
    rt_put_image(239, 100, 200, 159, sheet, canvas, 40, 0, 79, 59, true);
    rt_put_image(300, 100, 419, 279, sheet, canvas, 0, 0, 39, 59, false);
    rt_map_triangle(0, {0, 0, 0, 59, 39, 59}, sheet, {500, 120, 470, 180, 530, 220}, canvas, false);
    rt_map_triangle(0, {0, 0, 39, 0, 39, 59}, sheet, {500, 120, 560, 160, 530, 220}, canvas, false);
    rt_set_alpha(255, any_low, any_high, sheet);
    rt_map_triangle_faded(0, {40, 0, 40, 59, 79, 59}, sheet, {600, 300, 600, 419, 679, 419}, canvas, false, 128);
    rt_map_triangle_faded(0, {40, 0, 79, 0, 79, 59}, sheet, {600, 300, 679, 300, 679, 419}, canvas, false, 128);
    rt_set_dest(screen);
    rt_put_image(0, 0, 959, 539, canvas, 0, 0, 0, 959, 539, true);
    rt_line(0, 0, 959, 50, 0xFF000000u, RtLineMode::filled_box);
    rt_line(20, 500, 300, 520, 0x80FFFFFFu, RtLineMode::filled_box);
    rt_free_image(picture);
    rt_free_image(sheet);
    rt_free_image(canvas);
}

// A software picture changed between two draws shows both states; a freed
// hardware sheet's handle, used again, shows the new sheet.
void changes(rt_image screen, std::int32_t mode) {
    const rt_image canvas = rt_copy_image(rt_new_image(960, 540, rt_mode_software), mode);
    const rt_image picture = make_picture();
    rt_put_image(0, 0, 199, 99, picture, canvas, 0, 0, 199, 99, false);
    rt_set_dest(picture);
    rt_line(0, 40, 199, 60, 0xFFFF0000u, RtLineMode::filled_box);
    rt_put_image(300, 0, 499, 99, picture, canvas, 0, 0, 199, 99, false);
    rt_image sheet = make_sheet(mode);
    rt_put_image(0, 200, 79, 259, sheet, canvas, 0, 0, 79, 59, false);
    rt_free_image(sheet);
    sheet = rt_new_image(80, 60, mode);
    rt_set_dest(sheet);
    rt_cls(0, 0xFF00C000u);
    rt_put_image(200, 200, 279, 259, sheet, canvas, 0, 0, 79, 59, false);
    rt_set_dest(screen);
    rt_put_image(0, 0, 959, 539, canvas, 0, 0, 0, 959, 539, true);
    rt_free_image(sheet);
    rt_free_image(picture);
    rt_free_image(canvas);
}

// A half-transparent clear of the canvas, sprites over it, and a zoomed
// view of it (smoothing only where it is a hardware image, so the zoom is
// drawn without it here).
void clear_and_zoom(rt_image screen, std::int32_t mode) {
    const rt_image canvas = rt_copy_image(rt_new_image(960, 540, rt_mode_software), mode);
    const rt_image sheet = make_sheet(mode);
    rt_set_dest(canvas);
    rt_cls(0, rt_make_rgba32(200, 100, 50, 128));
    rt_put_image(10, 10, 49, 69, sheet, canvas, 0, 0, 39, 59, false);
    rt_set_dest(screen);
    rt_put_image(0, 0, 959, 539, canvas, 0, 0, 0, 479, 269, false);
    rt_free_image(sheet);
    rt_free_image(canvas);
}

// With the software screen under the hardware layer, the canvas covers the
// screen's own drawing; the software run draws the same in that order.
void layer_on_top(rt_image screen, std::int32_t mode) {
    const rt_image canvas = rt_copy_image(rt_new_image(960, 540, rt_mode_software), mode);
    const rt_image sheet = make_sheet(mode);
    rt_put_image(400, 200, 519, 379, sheet, canvas, 0, 0, 39, 59, false);
    rt_set_dest(screen);
    rt_line(0, 0, 959, 539, 0xFF3050F0u, RtLineMode::filled_box);
    rt_set_display_order(RtDisplayOrder::software_then_hardware);
    rt_put_image(0, 0, 959, 539, canvas, 0, 0, 0, 959, 539, false);
    rt_free_image(sheet);
    rt_free_image(canvas);
}

const Scene scenes[] = {
    {"sprites on the canvas", sprites},
    {"changed and replaced pictures", changes},
    {"clear and zoom", clear_and_zoom},
    {"hardware layer over the screen", layer_on_top},
};

std::vector<std::uint32_t> show(const Scene& scene, rt_image screen, std::int32_t mode) {
    rt_set_display_order(RtDisplayOrder::hardware_then_software);
    rt_set_dest(screen);
    rt_cls(0, 0);
    scene.draw(screen, mode);
    rt_display();
    return x11_test::grab_presented_frame(x, window, width, height);
}

void compare(const Scene& scene, const std::vector<std::uint32_t>& soft, const std::vector<std::uint32_t>& hard) {
    if (soft.size() != hard.size() || soft.empty()) return fail(std::string(scene.name) + ": no picture");
    long far = 0;
    int largest = 0;
    for (std::size_t i = 0; i < soft.size(); ++i) {
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = static_cast<int>(soft[i] >> shift & 255u), b = static_cast<int>(hard[i] >> shift & 255u);
            worst = std::max(worst, std::abs(a - b));
        }
        largest = std::max(largest, worst);
        if (worst > close_channel) ++far;
    }
    std::fprintf(stderr, "hw probe: %s: %ld pixels apart, largest channel difference %d\n", scene.name, far, largest);
    if (far > static_cast<long>(max_far_share * width * height)) fail(std::string(scene.name) + ": pictures differ");
}

}  // namespace

// The probe draws its own pictures and needs no data set.
bool game_can_start() { return true; }

void game_main() {
    x = XOpenDisplay(nullptr);
    if (!x) {
        std::fputs("hw probe: no X connection\n", stderr);
        rt_end(1);
    }
    const std::string title = "hw probe " + std::to_string(getpid());
    rt_set_title(title);
    window = x11_test::wait_for_titled(x, title, x11_test::hang_limit, 50ms);
    if (window == 0) {
        std::fputs("hw probe: no window\n", stderr);
        rt_end(1);
    }
    if (!hw_display_ready()) fail("no display side for hardware images: " + hw_unready_reason());
    const rt_image screen = rt_new_image(width, height, rt_mode_software);
    rt_screen(screen);
    for (const Scene& scene : scenes) {
        const std::vector<std::uint32_t> soft = show(scene, screen, rt_mode_software);
        const std::vector<std::uint32_t> hard = show(scene, screen, rt_mode_hardware);
        compare(scene, soft, hard);
    }
    std::fprintf(stderr, "hw probe: %s\n", failures ? "FAILED" : "ok");
    rt_end(failures ? 1 : 0);
}
