// The room's arm viewer: the current pose's arm icon at twice its size,
// the pose number out of 7, the arm types owned out of 25, and arrows once
// enough types are owned to change the pose.
#include <array>
#include <cstdint>

#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "platform/rt_text.h"
#include "render/scene_overlay.h"
#include "shell/shared_state.h"

namespace {

struct Pose {
    std::int16_t icon;
    std::int16_t number;
};

// Poses 1..7; any other pose shows icon 0 (left of the sheet: nothing) and 0.
constexpr std::array<Pose, 8> poses{{{0, 0}, {3, 1}, {8, 2}, {11, 3}, {17, 4}, {7, 5}, {25, 6}, {26, 7}}};
constexpr std::int16_t arrows_above = 15;  // owned types beyond which left and right change the pose
constexpr std::int32_t icon_size = 50;

Pose pose_of(std::int16_t pose) { return pose >= 1 && pose <= 7 ? poses[static_cast<std::size_t>(pose)] : poses[0]; }

}  // namespace

void draw_arm_viewer() {
    const Pose pose = pose_of(scene_state.script_var3);
    const std::int32_t sx = (pose.icon - 1) * icon_size;
    rt_put_image(40, 10, 139, 109, game_record.arm_icons, 0, sx, 0, sx + icon_size - 1, icon_size - 1, false);
    rt_color(rt_make_rgb(230, 230, 255));
    rt_print_string(10, 114, rt_str(pose.number) + "/7");
    rt_set_font(game_record.font_small);
    rt_print_string(760, 500, "ARMS:" + rt_str(scene_state.script_var1) + "/25");
    rt_set_font(game_record.font_large);
    if (scene_state.script_var1 > arrows_above) {
        rt_print_string(10, 30, "<");
        rt_print_string(145, 30, ">");
    }
}
