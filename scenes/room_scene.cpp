// The room: the player poses at the middle of a wide picture while the
// view slides right by 50 px for every owned arm type. Owning arm type 3
// or 8 unlocks a group of poses, which change by themselves on a
// timetable; with 16 types or more left and right choose the group and
// confirm applies it. The speed of every animation wanders at random.
//
// SceneState.step: 0 showing, 1 leaving for the title, 2 applying a chosen
// group. script_var1: owned types (counted once); script_var3: the pose
// group (1 the type-3 poses, 2 the type-8 poses, 0 pose 11), which the
// overlay shows as one of seven items.
#include <cstdint>
#include <string>

#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "physics/camera_orders.h"
#include "platform/rt_number.h"
#include "scenes/owned_arms.h"
#include "scenes/scene_blocks.h"
#include "scenes/scene_mechanics.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t first_group_arm = 3;   // unlocks poses 12..15
constexpr std::int16_t second_group_arm = 8;  // unlocks poses 16..19
constexpr std::int16_t choice_from_owned = 16;
constexpr std::int16_t pose_items = 7;
constexpr float slide_per_owned_type = 50.0f;
constexpr double choice_pause = 0.25;
constexpr double title_pause = 0.2;

struct PoseGroup {
    std::int16_t first, last;  // the poses re-picked on the timetable
    std::int16_t final_pose;
    const char* list;
};

constexpr PoseGroup first_group{12, 14, 15, "12,13,14,"};
constexpr PoseGroup second_group{16, 18, 19, "16,17,18,"};

Actor& player() { return characters[1]; }

bool every_steps(std::int32_t n) {
    return is_multiple(static_cast<float>(scene_state.step_timer), static_cast<float>(n)) != 0.0f;
}

bool shows_group(const PoseGroup& group) { return player().anim >= group.first && player().anim <= group.last; }

void repick_pose() {
    if (shows_group(first_group)) set_actor_anim(player(), pick_from_list(first_group.list));
    if (shows_group(second_group)) set_actor_anim(player(), pick_from_list(second_group.list));
}

void start_first_pose() {
    scene_state.script_var1 =
        static_cast<std::int16_t>(scene_state.script_var1 + count_owned_arm_types());
    const int first = is_arm_type_owned(first_group_arm) ? first_group.first : 11;
    std::string list = std::to_string(first) + ",";
    if (is_arm_type_owned(second_group_arm)) list += "16,";
    set_actor_anim(player(), pick_from_list(list));
    if (player().anim == first_group.first) scene_state.script_var3 = 1;
    if (player().anim == second_group.first) scene_state.script_var3 = 2;
}

// Item y qualifies when its group is unlocked: items 3 to 7 never do.
bool item_unlocked(std::int16_t y) {
    return (y == 1 && is_arm_type_owned(first_group_arm)) || (y == 2 && is_arm_type_owned(second_group_arm));
}

// Steps through the seven items, wrapping, to the next unlocked one. One
// lap at most: when no item is unlocked the choice stays as it was rather
// than searching for ever.
void choose_group(std::int16_t command) {
    std::int16_t y = scene_state.script_var3;
    for (int tries = 0; tries < pose_items; ++tries) {
        y = static_cast<std::int16_t>(y + command);
        if (y > pose_items) y = 1;
        if (y < 1) y = pose_items;
        if (item_unlocked(y)) {
            scene_state.script_var3 = y;
            break;
        }
    }
    pause_scene(choice_pause);
    clear_menu_command();
}

void run_showing() {
    if (scene_state.step_timer == 1) start_first_pose();
    if (every_steps(100)) game_record.anim_speed_factor = static_cast<double>(rt_rnd() + 0.5f);
    if (scene_state.step_timer < 2400 && every_steps(300)) repick_pose();
    if (scene_state.step_timer == 3000) {
        if (shows_group(first_group)) set_actor_anim(player(), first_group.final_pose);
        if (shows_group(second_group)) set_actor_anim(player(), second_group.final_pose);
    }
    if (scene_state.step_timer == 3400 && player().anim == 41) set_actor_anim(player(), 42);
    set_camera_pan(1.0f, slide_per_owned_type * static_cast<float>(scene_state.script_var1), 0.0f, 3.0f);
    // Left pending: the title's load clears it.
    if (is_back_command(menu_command())) next_scene_step();
    if (scene_state.script_var1 >= choice_from_owned) {
        if (is_horizontal_command(menu_command())) choose_group(menu_command());
        if (is_confirm_command(menu_command())) {
            next_scene_step();
            next_scene_step();
            clear_menu_command();
        }
    }
}

void run_leaving() {
    set_camera_pan(1.0f, 0.0f, 0.0f, 2.0f);
    if (camera.left <= 10.0f) {
        return_to_title_menu();
        pause_scene(title_pause);
    }
}

// Back at the left end the chosen group starts over from step timer 2, so
// the owned count and the first pose are not redone.
void run_applying() {
    clear_menu_command();
    set_camera_pan(1.0f, 0.0f, 0.0f, 8.0f);
    if (camera.left <= 10.0f) {
        scene_state.step = 0;
        scene_state.step_timer = 2;
        if (scene_state.script_var3 == 1) set_actor_anim(player(), pick_from_list(first_group.list));
        if (scene_state.script_var3 == 2) set_actor_anim(player(), pick_from_list(second_group.list));
    }
}

}  // namespace

void run_room_scene() {
    player().x = camera.left + 480.0f;
    if (game_record.anim_speed_factor == 0.0) game_record.anim_speed_factor = 1.0;
    switch (scene_state.step) {
    case 0: run_showing(); break;
    case 1: run_leaving(); break;
    case 2: run_applying(); break;
    default: break;
    }
}
