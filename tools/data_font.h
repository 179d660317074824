#pragma once
#include <filesystem>

// The game's font "dezuzirar/f.ttf": a free TrueType font with kana glyphs,
// copied from the system's fonts (Debian fonts-vlgothic).
void write_font(const std::filesystem::path& folder);
