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
        const rt_image image = image_load_decode(ImageLoadRequest{data, size, rt_mode_software, rt_where::current()}, why);
        if (image != rt_no_image) rt_free_image(image);
    });
    return 0;
}
