#pragma once
// The frame scripts of the stand-in set: "data/vizedo1.ani", one line per
// sprite set and animation, 101 comma-separated fields (frames 0..100),
// each frame script in double quotes, CR LF line ends; 316,231 fields.
#include <filesystem>
#include <string>
#include <vector>

inline constexpr int ani_sets = 31;
inline constexpr int ani_anims = 101;
inline constexpr int ani_frames = 101;

// Every field, in the file's order (set, animation, frame; frame fastest).
std::vector<std::string> anim_fields();

void write_anims(const std::filesystem::path& folder);
