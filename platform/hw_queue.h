#pragma once
// Inside the platform: hardware images (mode 33), display-side images whose
// drawing is queued and carried out on the window thread when the frame is
// shown.
//
// The drawing services hand every operation that involves a hardware image
// here first. A backend that keeps hardware images on the display side
// records the operation, in order, and returns true; otherwise (the headless
// backend, or a display without render targets) it returns false and the
// caller draws in software now, so mode 33 then draws exactly like mode 32.
//
// On the display side:
// - a hardware image starts as its software pixels at its first use there;
//   after that only the operations below change it (its software pixels are
//   no longer kept up to date, and software drawing onto it is not seen);
// - a software image drawn onto a hardware one is uploaded once, and again
//   only after software drawing has changed it (RtImage::generation);
// - a hardware image drawn onto the screen image goes to the hardware layer,
//   shown beneath (or above, by rt_set_display_order) the presented screen,
//   for the frame presented next; drawing it onto any other software image
//   draws its software pixels in software.
// Smoothing takes effect in the operations carried out on the display side.
// Game thread only.
#include <cstdint>

#include "image_store.h"
#include "rt_triangle.h"

// Corners as rt_put_image takes them: inclusive, falling order mirrors.
struct HwRect {
    std::int32_t x1, y1, x2, y2;
};

bool hw_put_image(const RtImage& source, RtImage& dest, const HwRect& dest_rect, const HwRect& source_rect,
                  bool smooth);
// `alpha` -1 draws with the source's alpha, 0..255 stands in for the alpha
// of every visible source pixel (rt_map_triangle_faded).
bool hw_map_triangle(const RtImage& source, RtImage& dest, const RtTriangle& source_points,
                     const RtTriangle& dest_points, std::int32_t alpha, bool smooth);
// rt_set_alpha on a hardware image (alpha already checked).
bool hw_set_alpha(RtImage& image, std::int32_t alpha, rt_color32 low, rt_color32 high);
// rt_cls on a hardware image.
bool hw_cls(RtImage& image, rt_color32 colour);

// An image is being freed: the display side lets go of its copy.
void hw_image_freed(const RtImage& image);
// rt_display is about to present the screen: the drawing recorded since
// the last frame goes with it.
void hw_frame_done();
