// rt_load_image: reads the file (or takes the pixels a preload hint has
// decoded), picks the decoder by content, reports why a picture could not
// be loaded.

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "image_load_formats.h"
#include "image_preload.h"
#include "image_store.h"
#include "rt_image_load.h"
#include "whole_file.h"

namespace {

// Holds the reason for the most recent failed load; a successful load empties it.
std::string last_error;

enum class PictureFormat { png, jpeg, bmp, other };

std::uint32_t little_u32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// The format is chosen by content, not by file name.
PictureFormat format_of(const unsigned char* bytes, std::size_t size) {
    static constexpr unsigned char png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 8 && std::memcmp(bytes, png_signature, 8) == 0) return PictureFormat::png;
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return PictureFormat::jpeg;
    // A file is taken for BMP only when the size field at offset 2 matches the byte count exactly.
    // A file starting "BM" whose field says 1000 but which has 1002 bytes goes to the secondary
    // decoder instead.
    if (size >= 6 && bytes[0] == 'B' && bytes[1] == 'M' && little_u32(bytes + 2) == size) return PictureFormat::bmp;
    return PictureFormat::other;
}

// Builds "file: reason", prints it to stderr as well, and gives rt_no_image so a caller can return
// the result directly.
rt_image fail(std::string_view file, std::string why) {
    last_error.assign(file);
    last_error += ": ";
    last_error += why;
    std::fprintf(stderr, "rt_load_image: %s\n", last_error.c_str());
    return rt_no_image;
}

// The pixels move into the store; the image is marked as one whose pixels
// were just written, as a new image filled through rt_image_pixels is.
rt_image add_image(ImagePixels&& decoded, std::int32_t mode) {
    RtImage image;
    image.width = decoded.width;
    image.height = decoded.height;
    image.mode = mode;
    image.pixels = std::move(decoded.pixels);
    const rt_image handle = rt_image_add(std::move(image));
    // The image has already moved into the store, so it is found again by its handle before being
    // marked.
    rt_image_changed(*rt_image_lookup(handle));
    return handle;
}

}  // namespace

// The sizes are 64-bit, so width * height cannot overflow for any 32-bit header values. A side of
// 0 or less is reported as "no pixels" before the limits are tested.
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

// The limits are checked first, so the allocation never exceeds them. When the memory cannot be
// had, no_memory is set, and rt_load_image turns that into an out-of-memory error.
bool image_load_alloc(ImagePixels& out, std::int64_t width, std::int64_t height, std::string& why) {
    if (!image_load_size_ok(width, height, why)) return false;
    try {
        out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    } catch (const std::bad_alloc&) {
        out.no_memory = true;
        why = "no memory for the picture";
        return false;
    }
    // Width and height are stored only after the pixels exist, so a failed call leaves them 0.
    out.width = static_cast<std::int32_t>(width);
    out.height = static_cast<std::int32_t>(height);
    return true;
}

bool image_load_decode(const ImageLoadRequest& request, ImagePixels& out, std::string& why) {
    switch (format_of(request.bytes, request.size)) {
        case PictureFormat::png: return image_load_png(request, out, why);
        case PictureFormat::jpeg: return image_load_jpeg(request, out, why);
        case PictureFormat::bmp: return image_load_bmp(request, out, why);
        case PictureFormat::other: return image_load_other(request, out, why);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

bool image_load_file(const std::string& file, ImagePixels& out, std::string& why) {
    BigVector<unsigned char> bytes;
    // The decoder runs only when the whole file could be read within rt_image_load_max_file;
    // otherwise `why` holds the reader's reason.
    return read_whole_file(file, rt_image_load_max_file, bytes, why) &&
           image_load_decode(ImageLoadRequest{bytes.data(), bytes.size()}, out, why);
}

void image_load_from_rgba(std::uint32_t* out, const unsigned char* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, rgba += 4)
        out[i] = rt_make_rgba32(rgba[0], rgba[1], rgba[2], rgba[3]);
}

// The mode is checked before the file is touched.
rt_image rt_load_image(std::string_view file, std::int32_t mode, rt_where where) {
    if (mode != rt_mode_software && mode != rt_mode_hardware) {
        rt_error(rt_err_illegal_function_call, where);
        return rt_no_image;
    }
    ImagePixels decoded;
    std::string why;
    // Pixels already decoded by a preload hint are taken first, and the file is then not read at
    // all.
    if (!image_preload_take(file, decoded) && !image_load_file(std::string(file), decoded, why)) {
        // An allocation failure raises out of memory in addition to recording the reason.
        if (decoded.no_memory) rt_error(rt_err_out_of_memory, where);
        return fail(file, why);
    }
    last_error.clear();
    return add_image(std::move(decoded), mode);
}

// The view points into last_error, so it changes with the next load.
std::string_view rt_load_image_error() { return last_error; }
