#pragma once
// Start-up asset loading: sheet table, logo splash, frame scripts behind a
// loading bar, then the sprite sheets and sound effects.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The two data files, named from the folder, the base name and an extension.
inline constexpr std::string_view sheet_table_file = "data/vizedo1.dat";
inline constexpr std::string_view anim_file = "data/vizedo1.ani";
inline constexpr std::string_view logo_file = "dezuzirar/logo.jpg";

// `then` names the pictures loaded right after (the first scene's), which
// are decoded ahead along with the sheets.
void load_assets(std::vector<std::string> then = {});

// The progress strip along the bottom 20 rows of the screen, red up to
// done / total of the width; presents the screen when the red part's
// visible width differs from the strip presented last.
void draw_loading_bar(std::int16_t done, std::int16_t total);
