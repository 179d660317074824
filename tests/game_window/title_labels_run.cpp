// Runs the title-menu probe on a virtual X server in a fresh stand-in data
// folder, grabs its window and checks that the three kana labels show in
// the stand-in font: text-coloured pixels in each label's area (the first
// label, selected, in its pulsing colour; the other two in RGB(120, 140,
// 160)) and none of either colour in an area beside them. Esc then ends it.
//
//   title_labels_run <make_data> <title_menu_probe>      (under xvfb-run)
#include <X11/keysym.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "x11_test_util.h"

namespace {

using namespace std::chrono_literals;
using namespace x11_test;

constexpr const char* who = "title_labels_run";
constexpr int width = 960, height = 540;
constexpr int enough_pixels = 40;  // a 50-pixel kana has hundreds

struct Area {
    const char* name;
    int left, top, right, bottom;  // window pixels, inclusive
};

// Each label from its top-left corner: seven (or five) 50-pixel kana and
// the line's height.
constexpr Area label_areas[] = {
    {"label 1", 330, 300, 700, 365},
    {"label 2", 370, 375, 640, 440},
    {"label 3", 300, 450, 670, 515},
};
constexpr Area beside_labels = {"beside the labels", 760, 300, 950, 515};

bool near(int value, int want) { return value >= want - 6 && value <= want + 6; }

bool plain_label_colour(int r, int g, int b) { return near(r, 120) && near(g, 140) && near(b, 160); }

// RGB(r, r + 20, 200) with r swinging between 20 and 220.
bool pulse_colour(int r, int g, int b) { return near(b, 200) && near(g - r, 20) && r >= 14 && r <= 226; }

struct Counts {
    int plain = 0, pulse = 0;
};

Counts count_colours(const std::vector<std::uint32_t>& shot, const Area& a) {
    Counts c;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x) {
            const std::uint32_t p = shot[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
            const int r = static_cast<int>(p >> 16 & 255), g = static_cast<int>(p >> 8 & 255),
                      b = static_cast<int>(p & 255);
            c.plain += plain_label_colour(r, g, b);
            c.pulse += pulse_colour(r, g, b);
        }
    return c;
}

std::string describe(const Area& a, const Counts& c) {
    return std::string(a.name) + ": " + std::to_string(c.plain) + " plain, " + std::to_string(c.pulse) + " pulsing";
}

struct Labels {
    Counts first, second, third, beside;
};

Labels look(const Picture& shot) {
    return {count_colours(shot, label_areas[0]), count_colours(shot, label_areas[1]),
            count_colours(shot, label_areas[2]), count_colours(shot, beside_labels)};
}

bool as_expected(const Labels& l) {
    return l.first.pulse >= enough_pixels && l.second.plain >= enough_pixels && l.third.plain >= enough_pixels &&
           l.beside.plain + l.beside.pulse == 0;
}

// The labels show a few frames after start-up, which a loaded machine may
// make long: the window is looked at until they do, and the last picture
// is the one reported.
int check_labels(Display* x, Window window) {
    Picture shot = wait_for_picture(x, window, width, height, [](const Picture& p) { return as_expected(look(p)); });
    if (shot.empty()) shot = grab_rgb(x, window, width, height);
    if (shot.empty()) return fail(who, "could not grab the window");
    const Labels l = look(shot);
    const std::string seen = describe(label_areas[0], l.first) + "; " + describe(label_areas[1], l.second) + "; " +
                             describe(label_areas[2], l.third) + "; " + describe(beside_labels, l.beside);
    if (!as_expected(l)) return fail(who, "the title labels do not show as expected (" + seen + ")");
    std::printf("title labels seen: %s\n", seen.c_str());
    return 0;
}

int check_probe(Display* x, Child& probe, const fs::path& log) {
    const Window window = wait_for_child_window(x, probe, "DEZUZI RAR");
    if (probe.ended) return fail(who, "the probe ended before its window showed:\n" + read_text(log));
    if (window == 0) return fail(who, "no window titled \"DEZUZI RAR\"");
    const int result = check_labels(x, window);
    const std::string errors = read_text(log);
    if (errors.find("Error #") != std::string::npos) return fail(who, "the probe reported an error:\n" + errors);
    send_key(x, window, XK_Escape, 100ms);
    if (!wait_for_exit(probe)) return fail(who, "Esc on the title did not end the probe");
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail(who, "usage: title_labels_run <make_data> <title_menu_probe>");
    return run_in_data_folder(who, "title_labels", argv[1], argv[2], check_probe);
}
