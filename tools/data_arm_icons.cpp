/*
 * Paints a strip of 26 icons of 50 x 50, icon n in columns n * 50 onward, and saves it as PNG.
 * Each icon is a disc with a pale bar and a dark ring, in its own colour and at its own angle.
 */
#include "tools/data_arm_icons.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/data_art.h"
#include "tools/data_files.h"

namespace {

constexpr unsigned icon_size = 50;
constexpr unsigned icon_count = 26;

// A disc in the arm's own colour with a pale bar at the arm's own angle, so
// every type is told apart at a glance.
void draw_icon(std::vector<std::uint32_t>& sheet, unsigned sheet_width, unsigned n) {
    // Spreading n / 26 around the colour wheel gives each icon a different hue.
    const std::uint32_t disc = hue_colour(static_cast<double>(n) / icon_count);
    const double angle = static_cast<double>(n) * 0.7;
    const double dx = std::cos(angle), dy = std::sin(angle);
    for (unsigned y = 0; y < icon_size; ++y) {
        for (unsigned x = 0; x < icon_size; ++x) {
            // These are pixel centres measured from the icon's centre: x 0 gives -24.5.
            double px = x + 0.5 - icon_size / 2.0, py = y + 0.5 - icon_size / 2.0;
            double r = std::hypot(px, py);
            std::uint32_t colour = 0;
            if (r < 22.0) colour = disc;
            double along = px * dx + py * dy, across = -px * dy + py * dx;
            // The bar reaches at most sqrt(17² + 4²) ≈ 17.5 px out, so it stays inside the disc of
            // radius 22.
            if (std::fabs(across) < 4.0 && std::fabs(along) < 17.0) colour = 0xFFF0F0F0u;
            // The ring is written last, over the disc edge; pixels 24 px or more out stay 0
            // (transparent).
            if (r >= 22.0 && r < 24.0) colour = 0xFF202020u;
            sheet[y * sheet_width + n * icon_size + x] = colour;
        }
    }
}

}  // namespace

void write_arm_icons(const std::filesystem::path& folder) {
    const unsigned width = icon_size * icon_count;
    std::vector<std::uint32_t> sheet(static_cast<std::size_t>(width) * icon_size, 0u);
    for (unsigned n = 0; n < icon_count; ++n) draw_icon(sheet, width, n);
    write_png(folder / "dezuzirar" / "arms3.imf", sheet, width, icon_size);
}
