#pragma once
// Inside the picture loader: one decoder per format. Each gets the whole
// file and fills plain pixels (taking their memory through
// image_load_alloc once it knows the size), or returns false with the
// reason in `why`. Decoding touches no shared state, so it may run on any
// thread; the image is made from the pixels afterwards, on the game thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "big_pages.h"
#include "rt_image.h"

struct ImageLoadRequest {
    const unsigned char* bytes;
    std::size_t size;
};

// A decoded picture that is not an image yet: 0xAARRGGBB pixels, row after
// row.
struct ImagePixels {
    std::int32_t width = 0;
    std::int32_t height = 0;
    PixelBuffer pixels;
    // The pixels' memory could not be had: the loader raises "out of
    // memory", as making the image would.
    bool no_memory = false;
};

// Reads the file and decodes it; false with the reason in `why`.
bool image_load_file(const std::string& file, ImagePixels& out, std::string& why);

// Picks the decoder by content (see rt_image_load.h) and decodes.
bool image_load_decode(const ImageLoadRequest& request, ImagePixels& out, std::string& why);

bool image_load_png(const ImageLoadRequest& request, ImagePixels& out, std::string& why);
bool image_load_jpeg(const ImageLoadRequest& request, ImagePixels& out, std::string& why);
bool image_load_bmp(const ImageLoadRequest& request, ImagePixels& out, std::string& why);
// BMP and TGA through stb_image.
bool image_load_other(const ImageLoadRequest& request, ImagePixels& out, std::string& why);

// Whether the secondary decoder's file can hold the pixels its header
// claims (false with the reason in `why`), checked before any pixel memory
// is taken: a few bytes may not claim a picture of hundreds of megabytes.
bool image_load_other_fits_file(const ImageLoadRequest& request, std::int64_t width, std::int64_t height,
                                std::string& why);

// Checks the size against the limits (false with the reason in `why`).
bool image_load_size_ok(std::int64_t width, std::int64_t height, std::string& why);

// Checks the size against the limits and takes the memory for the pixels
// (transparent black); false with the reason in `why` when the size is
// refused or the memory cannot be had.
bool image_load_alloc(ImagePixels& out, std::int64_t width, std::int64_t height, std::string& why);

// Fills pixels from 8-bit RGBA rows (red, green, blue, alpha bytes); `rgba`
// may be the pixels' own memory, as each pixel is read before it is
// written.
void image_load_from_rgba(std::uint32_t* out, const unsigned char* rgba, std::size_t pixels);

