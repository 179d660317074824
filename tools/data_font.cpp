/*
 * Copies the first font found among a fixed list of system paths to "dezuzirar/f.ttf" under the
 * given folder, replacing any earlier copy, and throws when none of the paths exists.
 */
#include "tools/data_font.h"

#include <array>
#include <stdexcept>

#include "tools/data_files.h"

namespace {

constexpr std::array<const char*, 2> font_sources{
    "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};

}  // namespace

void write_font(const fs::path& folder) {
    fs::path target = folder / "dezuzirar" / "f.ttf";
    // The list order is the order of preference: the first path present wins.
    for (const char* source : font_sources) {
        if (!fs::exists(source)) continue;
        fs::create_directories(target.parent_path());
        fs::copy_file(source, target, fs::copy_options::overwrite_existing);
        return;
    }
    throw std::runtime_error("no font with kana found; install the Debian package fonts-vlgothic");
}
