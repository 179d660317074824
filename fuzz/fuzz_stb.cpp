// The secondary decoder (stb_image: BMP and TGA), fed directly.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "image_load_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_reset();
    fuzz_run([&] {
        std::string why;
        ImagePixels decoded;
        image_load_other(ImageLoadRequest{data, size}, decoded, why);
    });
    return 0;
}
