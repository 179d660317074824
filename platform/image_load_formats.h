#pragma once
// Inside the picture loader: one decoder per format. Each gets the whole
// file, creates the image through image_load_new once it knows the size and
// returns it, or returns rt_no_image with the reason in `why`.
#include <cstddef>
#include <cstdint>
#include <string>

#include "rt_image.h"

struct ImageLoadRequest {
    const unsigned char* bytes;
    std::size_t size;
    std::int32_t mode;
    rt_where where;
};

// Picks the decoder by content (see rt_image_load.h) and decodes.
rt_image image_load_decode(const ImageLoadRequest& request, std::string& why);

rt_image image_load_png(const ImageLoadRequest& request, std::string& why);
rt_image image_load_jpeg(const ImageLoadRequest& request, std::string& why);
rt_image image_load_bmp(const ImageLoadRequest& request, std::string& why);
// BMP and TGA through stb_image.
rt_image image_load_other(const ImageLoadRequest& request, std::string& why);

// Whether the secondary decoder's file can hold the pixels its header
// claims (false with the reason in `why`), checked before any pixel memory
// is taken: a few bytes may not claim a picture of hundreds of megabytes.
bool image_load_other_fits_file(const ImageLoadRequest& request, std::int64_t width, std::int64_t height,
                                std::string& why);

// Checks the size against the limits (false with the reason in `why`).
bool image_load_size_ok(std::int64_t width, std::int64_t height, std::string& why);

// Checks the size against the limits and creates the image; rt_no_image
// with the reason in `why` when the size is refused.
rt_image image_load_new(const ImageLoadRequest& request, std::int64_t width, std::int64_t height, std::string& why);

// Fills an image from 8-bit RGBA rows (red, green, blue, alpha bytes).
void image_load_from_rgba(rt_image image, const unsigned char* rgba, std::size_t pixels);
