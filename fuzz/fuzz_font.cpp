// The font: loaded at the game's two sizes (by the input's length), then
// every Latin-1 glyph printed through the glyph cache and a line of kana and
// Latin text through the UTF-8 printer.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "render/text_printer.h"
#include "rt_image.h"
#include "rt_text.h"

namespace {

std::string latin1_glyphs() {
    std::string text;
    for (int code = 1; code < 256; ++code) text += static_cast<char>(code);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string glyphs = latin1_glyphs();
    fuzz_reset();
    const std::string file = fuzz_write_file("f.ttf", data, size);
    fuzz_run([&] {
        const rt_font font = rt_load_font(file, size % 2 == 0 ? 50 : 24, "BOLD");
        if (font < 0) return;
        const rt_image canvas = rt_new_image(960, 120, rt_mode_software);
        rt_set_dest(canvas);
        rt_set_font(font);
        rt_set_print_mode(RtPrintMode::fill_background);
        rt_print_string(-200, 10, glyphs);
        print_utf8_text(10, 60, "\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0 DEZUZI RAR \xc3\xa9", 64,
                        rt_make_rgba32(255, 255, 255, 255), 0);
    });
    return 0;
}
