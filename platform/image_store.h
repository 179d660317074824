#pragma once
// Inside the platform: the table of live images behind the handles.
#include <cstdint>
#include <vector>

#include "big_pages.h"
#include "rt_image.h"

struct RtImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mode = rt_mode_software;
    PixelBuffer pixels;  // width * height, row after row
    // Text state of the image as a drawing destination.
    std::int32_t font = 16;
    rt_color32 foreground = 0xFFFFFFFFu;
    rt_color32 background = 0xFF000000u;
    std::int32_t print_mode = 1;  // RtPrintMode::fill_background
    std::int32_t cursor_row = 1;
    std::int32_t cursor_column = 1;
    bool blend = true;
    bool live = false;
    // For the display side of hardware drawing (hw_queue.h): a number no
    // other image ever carries, and a count of software changes to the
    // pixels, so a picture is uploaded again only when it has changed.
    std::uint64_t serial = 0;
    std::uint64_t generation = 0;
    // What is known of the pixels until the next change: every one is
    // transparent black (a new or cleared image), or every alpha is 0 or
    // 255 (rt_set_alpha made it so), which lets drawing skip work.
    bool all_clear = false;
    bool alpha_two_level = false;
};

// Software drawing changed the pixels.
inline void rt_image_changed(RtImage& image) {
    ++image.generation;
    image.all_clear = false;
    image.alpha_two_level = false;
}

// The live image of a handle, or nullptr (no error raised).
RtImage* rt_image_lookup(rt_image handle);
// The live image of a handle; raises error 258 at `where` when there is none.
RtImage* rt_image_checked(rt_image handle, rt_where where);
// The current destination (never null once the screen exists; else null),
// taken for drawing: its pixels count as changed.
RtImage* rt_dest();
// The image rt_set_dest(0) selects and rt_display presents (set by
// rt_screen); rt_no_image before the first rt_screen. Setting the screen
// also makes it the drawing destination, so the game can select a font on
// it before it names a destination of its own.
void rt_image_set_screen(rt_image image);
rt_image rt_image_screen();
// Enters a new image into the table and returns its handle.
rt_image rt_image_add(RtImage&& image);
// Drops an image (no error for a dead handle).
void rt_image_remove(rt_image handle);
// Frees every image, drops every preloaded picture and resets the
// destination and screen (tests).
void rt_images_reset();
