// JPEG pictures through libjpeg-turbo, decoded to RGB with full alpha.
// libjpeg reports failures by a long jump, so the decoding itself keeps
// to plain data between setjmp and the jump.
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <bit>
#include <cstdint>
#include <string>

#include "image_load_formats.h"

namespace {

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpeg_fail(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings mean corrupt or truncated data (libjpeg would fill the rest in
// grey): they fail the picture too. Trace messages are ignored.
void jpeg_message(j_common_ptr info, int level) {
    if (level < 0) jpeg_fail(info);
}

// 32-bit pixels are blue, green, red, alpha in memory on little-endian
// machines: libjpeg writes them in that order directly.
constexpr J_COLOR_SPACE pixel_order = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// Every 8 x 8 block of every component costs at least a bit of Huffman
// code (its DC value): no more than 512 pixels a byte of file. Arithmetic
// coding can pack flat pictures tighter, and gets a far looser bound. The
// bound is checked before the picture's memory is taken (and before
// libjpeg sizes its own buffers by the header).
constexpr std::int64_t huffman_pixels_per_byte = 512;
constexpr std::int64_t arithmetic_pixels_per_byte = 16384;

bool data_can_hold(const jpeg_decompress_struct& info, std::size_t size, std::string& why) {
    const std::int64_t pixels = std::int64_t{info.image_width} * info.image_height;
    const std::int64_t per_byte = info.arith_code ? arithmetic_pixels_per_byte : huffman_pixels_per_byte;
    if (pixels <= static_cast<std::int64_t>(size) * per_byte) return true;
    why = "JPEG: truncated: " + std::to_string(info.image_width) + " x " + std::to_string(info.image_height) +
          " pixels claimed by " + std::to_string(size) + " bytes";
    return false;
}

// Returns true when the pixels were filled; on false they may hold a
// picture cut short, which the caller drops.
bool decode(const ImageLoadRequest& request, ImagePixels& out, std::string& why, JpegErrors& errors) {
    jpeg_decompress_struct info {};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpeg_fail;
    errors.manager.emit_message = jpeg_message;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, request.bytes, static_cast<unsigned long>(request.size));
    jpeg_read_header(&info, TRUE);
    if (!image_load_size_ok(info.image_width, info.image_height, why) || !data_can_hold(info, request.size, why) ||
        !image_load_alloc(out, info.image_width, info.image_height, why)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = pixel_order;
    jpeg_start_decompress(&info);
    std::uint32_t* pixels = out.pixels.data();
    const JDIMENSION width = info.output_width;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels + std::size_t{info.output_scanline} * width);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool image_load_jpeg(const ImageLoadRequest& request, ImagePixels& out, std::string& why) {
    JpegErrors errors {};
    if (decode(request, out, why, errors)) return true;
    if (errors.message[0] != '\0') why = std::string("JPEG: ") + errors.message;
    return false;
}
