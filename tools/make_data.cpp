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

#include "tools/data_anims.h"
#include "tools/data_arm_icons.h"
#include "tools/data_font.h"
#include "tools/data_logo.h"
#include "tools/data_scenery.h"
#include "tools/data_sheets.h"
#include "tools/data_sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_data <folder>\n");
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
