#pragma once
// Words painted into stand-in pictures with the stand-in font, for the
// screens that must say what they are ("GAME OVER", "STAGE CLEAR").
#include <cstdint>
#include <filesystem>
#include <string_view>

// Paints `text` (ASCII) centred on `centre_x` with its baseline at
// `baseline_y`, `pixel_size` pixels high, in `colour` with a one-pixel dark
// outline so it reads on any background. Its edges take a few shades only
// (coverage in quarters), so a picture that held a palette still does.
// Throws std::runtime_error naming the font file when it cannot be read.
struct Canvas;
void paint_words(Canvas& canvas, const std::filesystem::path& font, std::string_view text, double centre_x,
                 double baseline_y, int pixel_size, std::uint32_t colour);
