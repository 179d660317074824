#pragma once
#include <filesystem>

// Number of sound effects the set holds ("dezuzirar/oto1.ogg" upward).
inline constexpr int effect_count = 96;

// The numbered sound effects, short generated tones whose family follows
// the game's sound groups (swings, hits, voices, blasts, cries), and the
// four scene music loops menu, test, test5 and ed; Ogg Vorbis.
void write_sounds(const std::filesystem::path& folder);
