// The game over, entered in place by the player's last death (scene id
// 10.1 after stage 1): the progress is saved at once, after 100 steps the
// stage gives way to a full-screen panel and its music, and after 300 steps
// any button opens the gallery. The block works by the step timer alone.
#include <array>
#include <cstdint>

#include "actors/remove_characters.h"
#include "actors/spawn_character.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "render/layers.h"
#include "scenes/load_scene.h"
#include "scenes/scene_blocks.h"
#include "scenes/scene_id.h"
#include "scenes/scene_mechanics.h"
#include "shell/settings.h"
#include "shell/shared_state.h"

namespace {

struct PanelLook {
    float scene_id;  // compared exactly
    std::int16_t look;
};

// The game over after stage n shows its own panel.
constexpr std::array<PanelLook, 4> panel_looks{{{10.1f, 84}, {10.2f, 86}, {10.3f, 88}, {10.4f, 89}}};

constexpr std::int32_t save_at = 2;
constexpr std::int32_t panel_at = 100;
constexpr std::int32_t buttons_from = 300;

void spawn_at_view_bottom(std::int16_t kind, float anim) {
    spawn_character(kind, camera.left + 480.0f, camera.bottom - 1.0f, Facing::right, anim, 1);
}

// The game chooses to play the panels' music: nothing else would start it.
void show_panel() {
    free_layer_images();
    remove_characters(RemoveRule::all);
    for (const PanelLook& p : panel_looks) {
        if (scene_state.scene_id == p.scene_id) spawn_at_view_bottom(ActorKind::scene_panel, p.look);
    }
    spawn_at_view_bottom(ActorKind::panel_overlay, 1);
    rt_sound_close(rt_cint32(music_handle));
    music_handle = static_cast<float>(rt_sound_open("dezuzirar/test5.ogg", "VOL"));
    rt_sound_loop(rt_cint32(music_handle));
}

}  // namespace

void run_game_over_panels() {
    // The raised start lives are kept even if the game ends on the panel.
    if (scene_state.step_timer == save_at) save_settings();
    if (scene_state.step_timer == panel_at) show_panel();
    // Buttons pressed before now are dropped.
    if (scene_state.step_timer == buttons_from) clear_menu_command();
    if (scene_state.step_timer > buttons_from && is_button_command(menu_command())) load_scene(SceneId::gallery);
}
