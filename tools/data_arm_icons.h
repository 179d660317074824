#pragma once
#include <filesystem>

// The arm icon sheet "dezuzirar/arms3.imf": 26 icons of 50 x 50 side by side
// (arm type n at x = (n - 1) * 50), PNG content under the game's name.
void write_arm_icons(const std::filesystem::path& folder);
