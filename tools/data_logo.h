#pragma once
#include <filesystem>

// The splash "dezuzirar/logo.jpg": the game's name in block letters on
// white, 960 x 540, as a baseline JPEG.
void write_logo(const std::filesystem::path& folder);
