// The title menu's three kana labels, drawn each frame in the screen's
// current font; the selected one pulses.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rt_image.h"
#include "platform/rt_number.h"
#include "render/kana.h"
#include "render/scene_overlay.h"
#include "render/text_printer.h"
#include "shell/shared_state.h"

namespace {

struct TitleLabel {
    std::string_view romaji;
    bool upper_case;  // katakana throughout
    std::int32_t x, y;
};

constexpr std::array<TitleLabel, 3> title_labels{{
    {"ge,-,mu,su,ta,-,to", true, 330, 300},
    {"gi,lya,ra,ri,-", true, 370, 375},
    {"BE,RU,TO,RU,no,he,ya", false, 300, 450},
}};

std::int32_t nearest(long double v) { return static_cast<std::int32_t>(std::nearbyintl(v)); }

// One swing every 16 pi steps: red 20..220, green 40..240.
rt_color32 highlight_colour() {
    const long double s = std::sin(static_cast<long double>(scene_state.step_timer) / 8.0L);
    return rt_make_rgb(nearest(s * 100.0L + 120.0L), nearest(s * 100.0L + 140.0L), 200);
}

// The labels never change, so their kana are converted once.
const std::array<std::string, 3>& label_texts() {
    static const std::array<std::string, 3> texts = [] {
        std::array<std::string, 3> converted;
        for (std::size_t k = 0; k < converted.size(); ++k) {
            const TitleLabel& label = title_labels[k];
            converted[k] =
                romaji_to_kana(label.upper_case ? rt_str_ucase(label.romaji) : std::string(label.romaji));
        }
        return converted;
    }();
    return texts;
}

}  // namespace

void draw_title_labels() {
    const std::array<std::string, 3>& text = label_texts();
    for (std::size_t k = 0; k < text.size(); ++k) {
        const bool selected = scene_state.script_var1 == static_cast<std::int16_t>(k + 1);
        const rt_color32 colour = selected ? highlight_colour() : rt_make_rgb(120, 140, 160);
        print_utf8_text(title_labels[k].x, title_labels[k].y, text[k], static_cast<std::int64_t>(text[k].size()),
                        colour, 0);
    }
}
