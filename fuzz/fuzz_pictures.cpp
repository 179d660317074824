// Pictures by content: whatever bytes a picture file holds go through the
// loader's choice of decoder (PNG, JPEG, BMP, the secondary decoder).
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "image_load_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_reset();
    fuzz_run([&] {
        std::string why;
        ImagePixels decoded;
        image_load_decode(ImageLoadRequest{data, size}, decoded, why);
    });
    return 0;
}
