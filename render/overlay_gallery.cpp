// The gallery viewer's item strip: a white link and a box per item of the
// chosen picture; the current item is yellow until its animation has played
// through, then blue.
#include <array>
#include <cstdint>

#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "render/scene_overlay.h"
#include "shell/shared_state.h"

namespace {

constexpr std::size_t viewer_slot = 10;  // the panel actor showing the item
constexpr double frame_hold = 5000.0;    // seconds of a frame that never ends
constexpr double step_seconds = 0.016;

// Items of pictures 1..4; other pictures have none.
constexpr std::array<std::int16_t, 5> item_counts{0, 7, 12, 10, 11};

std::int16_t item_count(std::int16_t picture) {
    return picture >= 1 && picture <= 4 ? item_counts[static_cast<std::size_t>(picture)] : 0;
}

// Done once the item is back at frame 1 after more steps than frame 1
// lasts, or rests on a held frame; a fresh first pass clears it.
void update_done_latch() {
    const Actor& panel = characters[viewer_slot];
    if ((panel.frame == 1 && panel.anim_steps > rt_floor(panel.frame_duration / step_seconds)) ||
        panel.frame_duration == frame_hold) {
        scene_state.script_var5 = 1;
    } else if (panel.frame == 1) {
        scene_state.script_var5 = 0;
    }
}

}  // namespace

void draw_gallery_strip() {
    const std::int16_t n = item_count(scene_state.script_var3);
    for (std::int32_t i = 0; i <= n - 1; ++i) {
        rt_color32 box = color_white;
        if (scene_state.script_var4 == i + 1) {
            update_done_latch();
            box = scene_state.script_var5 == 1 ? color_blue : color_yellow;
        }
        rt_line(i * 40 + 20, 20, i * 40 + 40, 22, rt_make_rgb(255, 255, 255), RtLineMode::filled_box);
        rt_line(i * 40 + 40, 5, i * 40 + 60, 35, box, RtLineMode::filled_box);
    }
}
