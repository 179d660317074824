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

rt_image image_load_png(const ImageLoadRequest& request, std::string& why);
rt_image image_load_jpeg(const ImageLoadRequest& request, std::string& why);
rt_image image_load_bmp(const ImageLoadRequest& request, std::string& why);
// BMP, TGA and PSD through stb_image.
rt_image image_load_other(const ImageLoadRequest& request, std::string& why);

// Checks the size against the limits and creates the image; rt_no_image
// with the reason in `why` when the size is refused.
rt_image image_load_new(const ImageLoadRequest& request, std::int64_t width, std::int64_t height, std::string& why);

// Fills an image from 8-bit RGBA rows (red, green, blue, alpha bytes).
void image_load_from_rgba(rt_image image, const unsigned char* rgba, std::size_t pixels);
