#pragma once
// Drawing onto images. All corners are inclusive pixel positions; every
// operation is clipped to its destination.
#include <cstdint>

#include "rt_image.h"

enum class RtLineMode : std::int32_t { line = 0, box = 1, filled_box = 2 };

// A plain line, a box outline or a filled box between two points, on the
// current destination, blended by the colour's alpha like rt_plot_pixel
// (a fading row of a light shaft is drawn with one line a row). Each pixel
// is drawn once, box corners included. Line pixels follow Bresenham from
// the first point; clipping keeps them where they would be unclipped.
void rt_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, rt_color32 colour,
             RtLineMode mode, rt_where where = rt_where::current());

// Fills the whole current destination with the colour as it is, alpha
// included (no blending), and puts its text cursor home. Methods 0..2 all
// clear the whole image (there are no viewports); others raise error 5.
void rt_cls(std::int32_t method, rt_color32 colour, rt_where where = rt_where::current());

// One pixel of the current destination blended by the colour's alpha
// (alpha 0 leaves it, 255 replaces it); nothing outside the image.
void rt_plot_pixel(std::int32_t x, std::int32_t y, rt_color32 colour);

// Copies the source rectangle (sx1, sy1)-(sx2, sy2) of `source` onto the
// destination rectangle (dx1, dy1)-(dx2, dy2) of `dest` (0: the current
// destination), scaling by nearest pixel (each destination pixel takes the
// source pixel under its centre). A destination whose left x exceeds its
// right x (or top y its bottom y) is drawn mirrored; so is a source given in
// falling order. Source alpha is blended over the destination ("over").
// Source pixels outside the source image are not drawn. `smooth` takes
// effect only where a hardware image is drawn on the display side (linear
// filtering); elsewhere mode 33 draws like mode 32.
void rt_put_image(std::int32_t dx1, std::int32_t dy1, std::int32_t dx2, std::int32_t dy2, rt_image source,
                  rt_image dest, std::int32_t sx1, std::int32_t sy1, std::int32_t sx2, std::int32_t sy2,
                  bool smooth, rt_where where = rt_where::current());

// The whole source at its own size with its top left corner at (dx, dy).
void rt_put_image_at(std::int32_t dx, std::int32_t dy, rt_image source, rt_image dest,
                     rt_where where = rt_where::current());
