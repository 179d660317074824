#include "tools/data_scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/data_art.h"
#include "tools/data_canvas.h"
#include "tools/data_files.h"

namespace {

void save(const std::filesystem::path& folder, const std::string& name, const Canvas& c) {
    write_png(folder / "dezuzirar" / name, c.pixels, static_cast<unsigned>(c.width), static_cast<unsigned>(c.height));
}

void vertical_gradient(Canvas& c, int top, int bottom, std::uint32_t from, std::uint32_t to) {
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t colour = mix(from, to, static_cast<double>(y - top) / std::max(1, bottom - top - 1));
        c.fill_rect(0, y, c.width, y + 1, colour);
    }
}

// A hill line that repeats after the picture's width, so wrapped copies meet.
double ridge(double x, double width, double base, double height, int waves, double phase) {
    const double t = x / width * 2.0 * 3.14159265358979;
    return base - height * (0.6 * std::sin(t * waves + phase) + 0.4 * std::sin(t * (waves * 2 + 1) + phase * 1.7));
}

void fill_ridge(Canvas& c, double base, double height, int waves, double phase, std::uint32_t colour) {
    for (int x = 0; x < c.width; ++x) c.fill_rect(x, ridge(x, c.width, base, height, waves, phase), x + 1, c.height, colour);
}

// Menus and the gallery: a night gradient with drifting diamonds over a
// floor at the block's height (y 440).
Canvas menu_backdrop() {
    Canvas c(960, 540);
    vertical_gradient(c, 0, 540, 0xFF14183Au, 0xFF5A2A6Au);
    Dice dice(1);
    for (int i = 0; i < 40; ++i) {
        const double x = dice.range(0, 960), y = dice.range(0, 420), r = dice.range(6, 26);
        c.fill_polygon({{x, y - r}, {x + r * 0.6, y}, {x, y + r}, {x - r * 0.6, y}}, with_alpha(hue_colour(dice.next()), 70u));
    }
    c.fill_rect(0, 440, 960, 540, 0xFF2A2036u);
    c.fill_rect(0, 440, 960, 446, 0xFFB080E0u);
    return c;
}

// Stage sky, spread over the 12000-pixel world: it slides slowly.
Canvas stage_sky() {
    Canvas c(1920, 800);
    vertical_gradient(c, 0, 800, 0xFF4A90E0u, 0xFFF0D8B0u);
    c.fill_ellipse(1500, 160, 70, 70, 0xFFFFF4C0u);
    Dice dice(2);
    for (int i = 0; i < 18; ++i) {
        const double x = dice.range(0, 1920), y = dice.range(40, 380);
        for (int k = 0; k < 4; ++k) c.fill_ellipse(x + k * 30, y + (k % 2) * 8, 50, 22, with_alpha(0xFFFFFFFFu, 150u));
    }
    fill_ridge(c, 600, 70, 3, 0.5, 0xFF7A90B8u);
    return c;
}

// Stage scenery, one to one with the world and repeating every 1600
// pixels: far hills, trees and the ground under the floor block (y 720).
Canvas stage_scenery() {
    Canvas c(1600, 800);
    fill_ridge(c, 640, 60, 2, 1.3, 0xFF4E8A5Au);
    Dice dice(3);
    for (int i = 0; i < 14; ++i) {
        const double x = dice.range(0, 1600), h = dice.range(60, 140);
        c.fill_rect(x - 5, 720 - h * 0.4, x + 5, 720, 0xFF5A3A22u);
        c.fill_ellipse(x, 720 - h * 0.6, h * 0.3, h * 0.4, 0xFF2E6E3Au);
    }
    c.fill_rect(0, 720, 1600, 800, 0xFF6A4A2Eu);
    c.fill_rect(0, 720, 1600, 728, 0xFF58B040u);
    for (int x = 0; x < 1600; x += 40) c.fill_rect(x, 740 + (x / 40 % 3) * 12, x + 18, 746 + (x / 40 % 3) * 12, 0xFF5A3E26u);
    return c;
}

// A foreground band of grass tufts, mostly clear.
Canvas stage_foreground() {
    Canvas c(1200, 120);
    Dice dice(4);
    for (int i = 0; i < 26; ++i) {
        const double x = dice.range(0, 1200), h = dice.range(20, 70), w = dice.range(10, 30);
        const std::uint32_t green = mix(0xFF1E5A28u, 0xFF3A8A3Au, dice.next());
        for (int blade = -2; blade <= 2; ++blade)
            c.fill_polygon({{x + blade * w * 0.3 - 3, 120}, {x + blade * w * 0.3 + 3, 120}, {x + blade * w * 0.5, 120 - h}}, green);
    }
    return c;
}

// The room, spread over the 9600-pixel world: a wall with windows and
// furniture along a floor at y 500.
Canvas room() {
    Canvas c(2880, 540);
    vertical_gradient(c, 0, 500, 0xFFE8D8C0u, 0xFFC8B090u);
    for (int x = 120; x < 2880; x += 480) {
        c.fill_rect(x, 80, x + 180, 260, 0xFF7A5A3Au);
        c.fill_rect(x + 10, 90, x + 170, 250, 0xFF9AC8F0u);
        c.fill_rect(x + 86, 90, x + 94, 250, 0xFF7A5A3Au);
        c.fill_rect(x + 280, 330, x + 420, 500, 0xFFA06A40u);
        c.fill_rect(x + 290, 345, x + 410, 420, 0xFFB87A4Cu);
    }
    c.fill_rect(600, 380, 1000, 500, 0xFFD04860u);
    c.fill_rect(600, 350, 680, 420, 0xFFF0F0F0u);
    c.fill_rect(0, 500, 2880, 540, 0xFF8A6440u);
    return c;
}

// The room's foreground, one to one: a few dark shapes along the bottom.
Canvas room_foreground() {
    Canvas c(1920, 540);
    Dice dice(5);
    for (int i = 0; i < 6; ++i) {
        const double x = dice.range(0, 1920), w = dice.range(60, 140), h = dice.range(40, 110);
        c.fill_ellipse(x, 540, w, h, with_alpha(0xFF2A1E18u, 230u));
    }
    return c;
}

}  // namespace

void write_scenery(const std::filesystem::path& folder) {
    save(folder, "bg0.imf", menu_backdrop());
    save(folder, "bg1a.imf", stage_sky());
    save(folder, "bg1b.imf", stage_scenery());
    save(folder, "bg1c.imf", stage_foreground());
    save(folder, "bed.imf", room());
    save(folder, "bed2.imf", room_foreground());
}
