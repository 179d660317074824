// Writes a stand-in data folder from which the game starts: generated
// pictures, frame scripts, sounds and a free font, nothing of the game's
// original data.
//
//   make_data <folder>
//
// The game runs with the folder as its working directory.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "tools/data_anims.h"
#include "tools/data_arm_icons.h"
#include "tools/data_font.h"
#include "tools/data_logo.h"
#include "tools/data_scenery.h"
#include "tools/data_sheets.h"
#include "tools/data_sounds.h"

namespace {

constexpr const char* usage =
    "usage: make_data <folder>\n"
    "Writes the game's stand-in data set (generated pictures, sounds, frame scripts and a free\n"
    "font) into <folder>, which is made when missing; files of an earlier set there are\n"
    "written over. Start the game with that folder as its working directory.\n"
    "A folder whose name begins with \"-\" is given as ./-name.\n";

}  // namespace

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 2 || first.empty() || first.starts_with('-')) {
        if (first.starts_with('-')) std::fprintf(stderr, "make_data: unknown option %s\n", argv[1]);
        std::fputs(usage, stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        write_font(folder);
        write_arm_icons(folder);
        write_sheets(folder);
        write_anims(folder);
        write_logo(folder);
        write_scenery(folder);
        write_sounds(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
