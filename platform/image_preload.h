#pragma once
// Inside the picture loader: the pictures a preload hint (rt_preload_images)
// has decoded ahead.
#include <cstddef>
#include <string_view>

#include "image_load_formats.h"

// The prepared pixels of `file` when the hint decoded it well, waiting for
// them while they are being decoded; false otherwise, and the file is then
// loaded the plain way.
bool image_preload_take(std::string_view file, ImagePixels& out);

// Drops every pending picture and stops the workers (rt_images_reset).
void image_preload_clear();

// Pictures decoded and not taken yet (tests).
std::size_t image_preload_held();
// Whether a list or a worker is left (tests).
bool image_preload_pending();
