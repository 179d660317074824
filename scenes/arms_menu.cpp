// The arms menu: left and right pick the hand, up and down step through
// the owned arm types for it, confirm starts stage 1 with full lives. The
// renderer shows the two equipped types and the owned count
// (SceneState.script_var1) out of 25.
#include <array>
#include <cstdint>

#include "actors/animation.h"
#include "actors/arms.h"
#include "physics/camera_orders.h"
#include "scenes/load_scene.h"
#include "scenes/owned_arms.h"
#include "scenes/scene_blocks.h"
#include "scenes/scene_id.h"
#include "scenes/scene_mechanics.h"
#include "shell/shared_state.h"

namespace {

constexpr std::size_t hand_cursor = 4;  // the loader's slot for it
constexpr float left_hand_x = 125;
constexpr float right_hand_x = 355;
constexpr std::int16_t cursor_up_anim = 8;
constexpr std::int16_t cursor_down_anim = 9;
constexpr double change_pause = 0.15;

// Arm type 1..25 -> the arm id equip_arm takes (the inverse of its
// type-from-id rule): the ids skip 21, 37, 38, 46 and 47.
constexpr std::array<std::int16_t, arm_type_count> arm_id_of_type{1,  3,  5,  7,  9,  11, 13, 15, 17,
                                                                   19, 23, 25, 27, 29, 31, 33, 35, 39,
                                                                   41, 43, 45, 48, 50, 52, 54};

void choose_hand(std::int16_t command) {
    game_record.arms_menu_side = command;
    characters[hand_cursor].x = command >= 1 ? right_hand_x : left_hand_x;
    clear_menu_command();
}

// The next owned type from `type` in the direction `by`, wrapping between
// 25 and 1; the current type itself comes last. 0 when none of the 25 is
// owned (an odd settings file): the search is bounded so the menu never
// hangs.
std::int16_t next_owned_type(std::int16_t type, std::int16_t by) {
    for (int tries = 0; tries < arm_type_count; ++tries) {
        type = static_cast<std::int16_t>(type + by);
        if (type > arm_type_count) type = 1;
        if (type < 1) type = arm_type_count;
        if (is_arm_type_owned(type)) return type;
    }
    return 0;
}

void change_arm(std::int16_t command) {
    pause_scene(change_pause);
    set_actor_anim(characters[hand_cursor], command == MenuCommand::down ? cursor_down_anim : cursor_up_anim);
    const bool right_hand = game_record.arms_menu_side >= 1;
    const std::int16_t current = right_hand ? game_record.arm3_type : game_record.arm2_type;
    const std::int16_t type = next_owned_type(current, static_cast<std::int16_t>(command / 2));
    if (type != 0) equip_arm(right_hand ? 3.0f : 2.0f, arm_id_of_type[static_cast<std::size_t>(type - 1)]);
    clear_menu_command();
}

}  // namespace

void run_arms_menu() {
    if (scene_state.step_timer == 1) scene_state.script_var1 = count_owned_arm_types();
    game_record.lives = game_record.start_lives;
    set_camera_pan(1.0f, 0.0f, 0.0f, 8.0f);
    if (is_confirm_command(menu_command())) {
        load_scene(SceneId::stage_1);
        clear_menu_command();
    }
    if (is_horizontal_command(menu_command())) choose_hand(menu_command());
    if (is_vertical_command(menu_command())) change_arm(menu_command());
}
