// The stage clear, entered in place from stage 1 (scene id 5.1) with the
// stage still standing: a clear banner over the stage, whose characters go
// on until the banner has gone; the bonus game; the result; a final banner,
// the progress saved, and any button on to the gallery.
#include <cstdint>

#include "actors/animation.h"
#include "actors/plus_list.h"
#include "actors/remove_characters.h"
#include "actors/spawn_character.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "scenes/load_scene.h"
#include "scenes/scene_blocks.h"
#include "scenes/scene_id.h"
#include "scenes/scene_mechanics.h"
#include "scenes/stage_clear_steps.h"
#include "shell/settings.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t result_cue = 2;
constexpr std::int16_t banner_cue = 11;
constexpr std::int16_t clear_banner = 8;
constexpr std::int16_t final_banner = 6;
constexpr double banner_pause = 0.2;
constexpr std::int32_t slowed_calls_below = 10;
constexpr std::int32_t buttons_after = 100;

// Panel and overlay pin themselves to the view: the place given is not
// used.
void set_up_bonus_game() {
    next_scene_step();
    if (is_first_stage_clear()) {
        add_to_plus_list(game_record.flag_list, "a1");
        add_to_plus_list(game_record.arm_list, "a1");
    }
    remove_characters(RemoveRule::all);
    spawn_character(ActorKind::scene_panel, 1, 1, Facing::right, 1, 1);
    spawn_character(ActorKind::panel_overlay, 1, 1, Facing::right, 1, 1);
}

void run_banner() {
    if (scene_state.step_timer == 1) {
        set_actor_anim(characters[1], 1);
        spawn_character(ActorKind::banner, camera.left + 480.0f, camera.bottom - 180.0f, Facing::right,
                        clear_banner, 0);
        rt_sound_stop(rt_cint32(music_handle));
        rt_sound_close(rt_cint32(music_handle));
        music_handle = static_cast<float>(rt_sound_open("./dezuzirar/menu.ogg", "VOL,PAUSE"));
    }
    if (scene_state.step_timer < slowed_calls_below) pause_scene(banner_pause);
    if (scene_state.step_timer == 5) play_sound_effect(banner_cue);
    // The banner removes itself through its frames.
    if (find_character_of_kind(ActorKind::banner) == 0.0f) set_up_bonus_game();
}

// A button pressed before the gallery may open stays pending until then.
void run_final_banner() {
    if (scene_state.step_timer == 1) {
        save_settings();
        spawn_character(ActorKind::banner, camera.left + 480.0f, camera.bottom - 180.0f, Facing::right,
                        final_banner, 0);
        clear_menu_command();
        rt_sound_stop(rt_cint32(music_handle));
        play_sound_effect(result_cue);
    }
    if (scene_state.step_timer > buttons_after && is_button_command(menu_command())) load_scene(SceneId::gallery);
}

}  // namespace

bool is_first_stage_clear() { return scene_state.scene_id == SceneId::stage_1_clear; }

Actor& stage_clear_panel() { return rt_at(characters, scene_state.script_var1); }

bool player_holds_panel_arm() {
    const std::int16_t arm = stage_clear_panel().arm_id;
    return arm == characters[2].anim || arm == characters[3].anim;
}

void play_sound_effect(std::int16_t n) { rt_sound_play(rt_cint32(sounds[static_cast<std::size_t>(n)])); }

void run_stage_clear() {
    switch (scene_state.step) {
    case 0: run_banner(); break;
    case 1: run_stage_clear_bonus_game(); break;
    case 2: run_stage_clear_result(); break;
    case 3: run_final_banner(); break;
    default: break;
    }
}
