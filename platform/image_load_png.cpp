// PNG pictures through LodePNG, any colour type, to 8-bit RGBA.
#include <lodepng.h>

#include <vector>

#include "image_load_formats.h"

rt_image image_load_png(const ImageLoadRequest& request, std::string& why) {
    lodepng::State state;
    unsigned width = 0;
    unsigned height = 0;
    unsigned code = lodepng_inspect(&width, &height, &state, request.bytes, request.size);
    if (code != 0) {
        why = std::string("PNG: ") + lodepng_error_text(code);
        return rt_no_image;
    }
    if (!image_load_size_ok(width, height, why)) return rt_no_image;

    // The picture's memory is taken once the pixels are decoded: a short
    // file may claim a large picture, but cannot inflate to one.
    state.info_raw.colortype = LCT_RGBA;
    state.info_raw.bitdepth = 8;
    // Metadata is of no use here and only costs memory on hostile files.
    state.decoder.read_text_chunks = 0;
    state.decoder.remember_unknown_chunks = 0;
    // The inflated stream can hold no more than the largest raw image of
    // this size (8 bytes a pixel, a filter byte a row, interlacing twice).
    state.decoder.zlibsettings.max_output_size = 2 * (std::size_t{height} * (8 * std::size_t{width} + 1)) + 4096;
    std::vector<unsigned char> rgba;
    code = lodepng::decode(rgba, width, height, state, request.bytes, request.size);
    if (code != 0 || rgba.size() != std::size_t{width} * height * 4) {
        why = std::string("PNG: ") + (code != 0 ? lodepng_error_text(code) : "wrong pixel count");
        return rt_no_image;
    }
    const rt_image image = image_load_new(request, width, height, why);
    if (image == rt_no_image) return rt_no_image;
    image_load_from_rgba(image, rgba.data(), std::size_t{width} * height);
    return image;
}
