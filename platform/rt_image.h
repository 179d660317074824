#pragma once
// Images: 32-bit surfaces of 0xAARRGGBB pixels (in memory the bytes are
// blue, green, red, alpha), addressed by negative handles.
//
// Handles are negative and never -1, which stands for "no image" (a failed
// load). A handle that names no live image raises error 258 ("Invalid
// handle"); the operation then does nothing and returns 0.
// Mode 32 is an ordinary software image. Mode 33 is a hardware image
// (display-side): `game_hw` creates the canvas and the sprite sheets so.
// On the window backend with OpenGL render targets, drawing that involves a
// hardware image is queued and carried out on the window thread when the
// frame is shown, and a hardware image drawn onto the screen is shown as a
// layer beneath it (see rt_display.h); only rt_put_image, rt_map_triangle,
// rt_set_alpha and rt_cls reach a hardware image there, and its pixels are
// not read back. Elsewhere (tests, no render targets) mode 33 holds the
// same pixels and draws exactly like mode 32.
// Handle 0 in rt_set_dest means the displayed screen.
#include <cstdint>
#include <string_view>

#include "rt_error.h"

using rt_image = std::int32_t;
using rt_color32 = std::uint32_t;

constexpr rt_image rt_no_image = -1;
constexpr std::int32_t rt_mode_software = 32;
constexpr std::int32_t rt_mode_hardware = 33;

rt_image rt_new_image(std::int32_t width, std::int32_t height, std::int32_t mode,
                      rt_where where = rt_where::current());
rt_image rt_copy_image(rt_image source, std::int32_t mode, rt_where where = rt_where::current());
void rt_free_image(rt_image image, rt_where where = rt_where::current());
std::int32_t rt_get_image_width(rt_image image, rt_where where = rt_where::current());
std::int32_t rt_get_image_height(rt_image image, rt_where where = rt_where::current());

// Drawing destination: later drawing without an explicit destination goes
// there; 0 selects the displayed screen (see rt_screen).
void rt_set_dest(rt_image image, rt_where where = rt_where::current());
rt_image rt_dest_image();

constexpr rt_color32 rt_make_rgba32(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return (a & 255u) << 24 | (r & 255u) << 16 | (g & 255u) << 8 | (b & 255u);
}
// Each channel limited to 0..255.
rt_color32 rt_make_rgb(double r, double g, double b);
rt_color32 rt_make_rgba(double r, double g, double b, double a);

// Direct pixel access for the platform's own services and tests: the pixel
// rows of a live image (width * height, row after row), or nullptr.
std::uint32_t* rt_image_pixels(rt_image image);
