/*
 * Encodes 0xAARRGGBB pixels as an in-memory baseline JPEG with libjpeg: each row is unpacked into
 * one reused RGB scanline buffer and written on its own, then the memory destination's buffer is
 * copied into the returned vector and freed.
 */
#include "tools/data_jpeg.h"

#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <cstdlib>

std::vector<std::uint8_t> encode_jpeg(const std::uint32_t* pixels, int width, int height, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With buffer null, jpeg_mem_dest has libjpeg allocate and grow the buffer and sets size at
    // finish; this is why the bytes are copied out and std::free runs afterwards.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);  // baseline, Huffman, 4:2:0
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint32_t* src = pixels + static_cast<std::size_t>(info.next_scanline) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            // Shifts of 16, 8 and 0 and truncation to a byte take red, green and blue, so the top
            // alpha byte never reaches the encoder.
            row[static_cast<std::size_t>(x) * 3] = static_cast<unsigned char>(src[x] >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<unsigned char>(src[x] >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<unsigned char>(src[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}
