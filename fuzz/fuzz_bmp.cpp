// The BMP reader. The loader hands it only files that begin with "BM" and
// store their own length, so every input is made so before it is read.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "image_load_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6 || size > UINT32_MAX) return 0;
    std::vector<std::uint8_t> bytes(data, data + size);
    bytes[0] = 'B';
    bytes[1] = 'M';
    for (int k = 0; k < 4; ++k) bytes[2 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(size >> (8 * k));
    fuzz_reset();
    fuzz_run([&] {
        std::string why;
        ImagePixels decoded;
        image_load_bmp(ImageLoadRequest{bytes.data(), bytes.size()}, decoded, why);
    });
    return 0;
}
