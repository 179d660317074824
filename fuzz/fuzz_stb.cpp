// The secondary decoder (stb_image: BMP and TGA), fed directly.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "image_load_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_reset();
    fuzz_run([&] {
        std::string why;
        const rt_image image = image_load_other(ImageLoadRequest{data, size, rt_mode_software, rt_where::current()}, why);
        if (image != rt_no_image) rt_free_image(image);
    });
    return 0;
}
