// The frame-script reader: the input is one frame script. The form the
// animation table keeps, made when the text is set, must equal a fresh
// parse, also when it replaces another text in the same frame.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "actors/frame_script.h"
#include "fuzz_support.h"
#include "shell/shared_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedFrameScript fresh = parse_frame_script(text);
    set_anim_script(0, 0, 1, text);
    if (!(anim_script(0, 0, 1).parsed == fresh)) std::abort();
    set_anim_script(0, 0, 1, {});
    return 0;
}
