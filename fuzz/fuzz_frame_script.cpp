// The frame-script reader: the input is one frame script. The cached form
// must equal a fresh parse, looked up once and again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "actors/frame_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParsedFrameScript fresh;
    parse_frame_script(text, fresh);
    if (!(frame_script(text) == fresh) || !(frame_script(text) == fresh)) std::abort();
    frame_script_cache_reset();
    return 0;
}
