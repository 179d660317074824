// rt_load_image: reads the file, picks the decoder by content, reports why
// a picture could not be loaded.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "image_load_formats.h"
#include "rt_image_load.h"
#include "whole_file.h"

namespace {

std::string last_error;

enum class PictureFormat { png, jpeg, bmp, other };

std::uint32_t little_u32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

PictureFormat format_of(const unsigned char* bytes, std::size_t size) {
    static constexpr unsigned char png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 8 && std::memcmp(bytes, png_signature, 8) == 0) return PictureFormat::png;
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return PictureFormat::jpeg;
    if (size >= 6 && bytes[0] == 'B' && bytes[1] == 'M' && little_u32(bytes + 2) == size) return PictureFormat::bmp;
    return PictureFormat::other;
}

rt_image fail(std::string_view file, std::string why) {
    last_error.assign(file);
    last_error += ": ";
    last_error += why;
    std::fprintf(stderr, "rt_load_image: %s\n", last_error.c_str());
    return rt_no_image;
}

}  // namespace

bool image_load_size_ok(std::int64_t width, std::int64_t height, std::string& why) {
    if (width < 1 || height < 1) {
        why = "picture has no pixels";
        return false;
    }
    if (width > rt_image_load_max_side || height > rt_image_load_max_side || width * height > rt_image_load_max_pixels) {
        why = "picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return false;
    }
    return true;
}

rt_image image_load_new(const ImageLoadRequest& request, std::int64_t width, std::int64_t height, std::string& why) {
    if (!image_load_size_ok(width, height, why)) return rt_no_image;
    const rt_image image = rt_new_image(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                                        request.mode, request.where);
    if (image == rt_no_image) why = "no memory for the picture";
    return image;
}

rt_image image_load_decode(const ImageLoadRequest& request, std::string& why) {
    switch (format_of(request.bytes, request.size)) {
        case PictureFormat::png: return image_load_png(request, why);
        case PictureFormat::jpeg: return image_load_jpeg(request, why);
        case PictureFormat::bmp: return image_load_bmp(request, why);
        case PictureFormat::other: return image_load_other(request, why);
    }
    return rt_no_image;
}

void image_load_from_rgba(rt_image image, const unsigned char* rgba, std::size_t pixels) {
    std::uint32_t* out = rt_image_pixels(image);
    for (std::size_t i = 0; i < pixels; ++i, rgba += 4)
        out[i] = rt_make_rgba32(rgba[0], rgba[1], rgba[2], rgba[3]);
}

rt_image rt_load_image(std::string_view file, std::int32_t mode, rt_where where) {
    if (mode != rt_mode_software && mode != rt_mode_hardware) {
        rt_error(rt_err_illegal_function_call, where);
        return rt_no_image;
    }
    std::vector<unsigned char> bytes;
    std::string why;
    if (!read_whole_file(std::string(file), rt_image_load_max_file, bytes, why)) return fail(file, why);
    const rt_image image = image_load_decode(ImageLoadRequest{bytes.data(), bytes.size(), mode, where}, why);
    if (image == rt_no_image) return fail(file, why);
    last_error.clear();
    return image;
}

std::string_view rt_load_image_error() { return last_error; }
