// PNG pictures through LodePNG, any colour type, to 8-bit RGBA.
#include <lodepng.h>

#include <cstdlib>
#include <new>

#include "image_load_formats.h"

namespace {

// LodePNG's C buffer (taken with malloc), given back however decoding ends.
struct LodeBuffer {
    unsigned char* data = nullptr;
    ~LodeBuffer() { std::free(data); }
};

std::string png_error(unsigned code) { return std::string("PNG: ") + lodepng_error_text(code); }

}  // namespace

bool image_load_png(const ImageLoadRequest& request, ImagePixels& out, std::string& why) {
    lodepng::State state;
    unsigned width = 0;
    unsigned height = 0;
    unsigned code = lodepng_inspect(&width, &height, &state, request.bytes, request.size);
    if (code != 0) {
        why = png_error(code);
        return false;
    }
    if (!image_load_size_ok(width, height, why)) return false;

    // The rows are decoded as the file stores them and converted straight
    // into the picture's memory: converting inside LodePNG would take two
    // more buffers of the whole picture's size.
    state.decoder.color_convert = 0;
    // Metadata is of no use here and only costs memory on hostile files.
    state.decoder.read_text_chunks = 0;
    state.decoder.remember_unknown_chunks = 0;
    // The inflated stream can hold no more than the largest raw image of
    // this size (8 bytes a pixel, a filter byte a row, interlacing twice).
    state.decoder.zlibsettings.max_output_size = 2 * (std::size_t{height} * (8 * std::size_t{width} + 1)) + 4096;
    // The picture's memory is used once the pixels are decoded: a short
    // file may claim a large picture, but cannot inflate to one. It is
    // only reserved before (LodePNG reserves the inflated rows the same
    // way), so that the decoder's buffers come after it and the next
    // picture reuses their memory; without the reservation the decoding
    // goes on all the same.
    try {
        out.pixels.reserve(std::size_t{width} * height);
    } catch (const std::bad_alloc&) {
    }
    LodeBuffer stored;
    code = lodepng_decode(&stored.data, &width, &height, &state, request.bytes, request.size);
    if (code != 0 || stored.data == nullptr) {
        why = code != 0 ? png_error(code) : "PNG: wrong pixel count";
        return false;
    }
    if (!image_load_alloc(out, width, height, why)) return false;
    const LodePNGColorMode rgba = lodepng_color_mode_make(LCT_RGBA, 8);
    auto* bytes = reinterpret_cast<unsigned char*>(out.pixels.data());
    code = lodepng_convert(bytes, stored.data, &rgba, &state.info_png.color, width, height);
    if (code != 0) {
        why = png_error(code);
        return false;
    }
    image_load_from_rgba(out.pixels.data(), bytes, out.pixels.size());
    return true;
}
