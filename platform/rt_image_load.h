#pragma once
// Loading pictures into images. The format is taken from the content, never
// from the name:
//   the PNG signature           -> PNG (LodePNG);
//   FF D8                       -> JPEG (libjpeg-turbo), RGB with alpha 255;
//   "BM" whose stored size is the file's length -> BMP;
//   anything else               -> the remaining readers (BMP, TGA).
// Pictures are outside input: the size is checked before any pixel memory
// is taken, and a truncated or corrupt picture fails cleanly.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rt_image.h"

// Largest picture accepted: each side at most 16384 pixels and at most
// 2^26 pixels in all (256 MiB of pixels); files at most 256 MiB.
constexpr std::int64_t rt_image_load_max_side = 16384;
constexpr std::int64_t rt_image_load_max_pixels = std::int64_t{1} << 26;
constexpr std::int64_t rt_image_load_max_file = std::int64_t{256} << 20;

// A new image of the given mode (32 or 33) holding the picture, or -1 when
// the file cannot be read or decoded. A failure raises no error: it writes
// one line naming the file and the reason to stderr, kept for
// rt_load_image_error.
rt_image rt_load_image(std::string_view file, std::int32_t mode, rt_where where = rt_where::current());

// Why the last rt_load_image failed (empty after a success).
std::string_view rt_load_image_error();

// A hint that the game is about to load these picture files in this order:
// worker threads decode them meanwhile, and rt_load_image takes a file's
// pixels from there (waiting while they are being decoded). Nothing else
// changes: the handles, the images and any failure, reported when that file
// is loaded, are as without the hint. The files must not change between the
// hint and their loads. A new hint (an empty list too) or rt_images_reset
// drops what an earlier one left untaken.
void rt_preload_images(std::vector<std::string> files);
