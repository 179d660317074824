/*
 * Throws away the current scene and builds the next one from its SceneSetup entry. load_scene
 * first resets the scene state, every pool, the camera, the draw colour, sounds and layer images,
 * then lets set_up apply the setup: music, the pieces listed in s.order, world size and view. It
 * then adds the stage banner and a left wall. scene_pictures reads the same setup table, so its
 * list follows the layers load_scene would load.
 */
#include "scenes/load_scene.h"

#include <cstdint>
#include <span>
#include <string>

#include "actors/actor.h"
#include "actors/arms.h"
#include "actors/block.h"
#include "actors/spawn_character.h"
#include "physics/menu_button_hold.h"
#include "platform/rt_image.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "platform/rt_text.h"
#include "render/layers.h"
#include "scenes/scene_setup.h"
#include "scenes/stop_all_sounds.h"
#include "shell/shared_state.h"

namespace {

constexpr float music_balance = 0.1f;

// SceneState is value-initialised first, so any field not set below takes its default; the pending
// title and menu input is cleared so no command reaches the new scene.
void reset_scene_state(float scene_id) {
    scene_state = SceneState{};
    set_fixed_text(scene_state.text, "a");
    scene_state.input_mode = GameMode::play;
    scene_state.scene_id = scene_id;
    scene_state.last_layer = 1;
    scene_state.step = 0;
    scene_state.step_timer = -1;
    title_input.command = 0;
    menu_input.spare1 = 0;
    menu_input.spare2 = 0;
    menu_input.spare3 = 0;
}

// Nothing of the last scene outlives the load, carried blocks included.
void clear_pools_and_camera() {
    blocks.fill(Block{});
    characters.fill(Actor{});
    projectiles.fill(Actor{});
    simple_objects.fill(Actor{});
    camera = Camera{};
}

// A handle of 0 is taken as no music playing, so only a non-zero handle is stopped and closed.
void switch_music(const SceneSetup& s) {
    if (music_handle != 0) {
        rt_sound_stop(rt_cint32(music_handle));
        rt_sound_close(rt_cint32(music_handle));
    }
    // Stored untested: a scene whose music fails to open stays silent.
    music_handle = static_cast<float>(rt_sound_open(s.music, s.capabilities));
    rt_sound_balance(rt_cint32(music_handle), music_balance);
}

void spawn_actors(std::span<const SceneActor> actors) {
    for (const SceneActor& a : actors) spawn_character(a.kind, a.x, a.y, a.facing, a.anim, a.param);
}

void add_blocks(std::span<const SceneBlock> list) {
    // The top and bottom are given twice, filling both vertical pairs add_block takes.
    for (const SceneBlock& b : list) add_block(b.type, b.left_x, b.right_x, b.top_y, b.bottom_y, b.top_y, b.bottom_y);
}

void load_layers(std::span<const SceneLayer> list) {
    for (const SceneLayer& l : list) {
        std::string name = l.file;
        load_layer_image(l.slot, name, l.x, l.y, l.depth, l.scroll);
    }
}

void equip_arms(SceneArms arms) {
    // Defaults equip ids 1 and 3 in hands 2 and 3; otherwise the ids saved in the game record are
    // used again.
    if (arms == SceneArms::defaults) {
        equip_arm(2, 1);
        equip_arm(3, 3);
        return;
    }
    equip_arm(2, game_record.arm2_id);
    equip_arm(3, game_record.arm3_id);
}

// s.order picks which pieces are built and in what order; a piece left out is never built, and one
// listed twice is built twice.
void build(const SceneSetup& s, SceneBuild what) {
    switch (what) {
        case SceneBuild::none: break;
        case SceneBuild::actors: spawn_actors(s.actors); break;
        case SceneBuild::blocks: add_blocks(s.blocks); break;
        case SceneBuild::layers: load_layers(s.layers); break;
        case SceneBuild::arms: equip_arms(s.arms); break;
        case SceneBuild::later_actors: spawn_actors(s.later_actors); break;
    }
}

void set_view(const SceneSetup& s) {
    // Right and bottom are inclusive, e.g. a width of 960 at left 0 gives right 959.
    camera.width = view_size.width * s.view_scale;
    camera.height = view_size.height * s.view_scale;
    camera.left = 0;
    camera.right = camera.left + camera.width - 1;
    camera.top = s.view_top;
    camera.bottom = camera.top + camera.height - 1;
}

void set_up(const SceneSetup& s) {
    // Menu scenes drop any pending menu command before anything is built.
    if (s.menu) {
        menu_input.command = 0;
        scene_state.input_mode = GameMode::menu;
    }
    switch_music(s);
    for (SceneBuild what : s.order) build(s, what);
    scene_state.world_width = s.world_width;
    scene_state.world_height = s.world_height;
    set_view(s);
    // Looping starts only after every piece of the scene is built.
    if (s.loop_music) rt_sound_loop(rt_cint32(music_handle));
    if (s.menu) game_record.arms_menu_side = 0;
}

// Only a whole id from 1 to 4 counts: 2 passes, 2.5 and 5 do not.
bool is_stage_number(float id) { return id >= 1 && id <= 4 && rt_floor(id) == id; }

}  // namespace

void load_scene(float scene_id) {
    reset_scene_state(scene_id);
    clear_pools_and_camera();
    rt_color(rt_make_rgb(255, 255, 255));
    stop_all_sounds();
    // last_layer is already 1, so the last scene's pictures are always freed.
    free_layer_images();
    game_record.gauge = 600;

    if (const SceneSetup* setup = find_scene_setup(scene_id)) set_up(*setup);
    if (is_stage_number(scene_id)) spawn_character(ActorKind::banner, 600, 1, Facing::right, scene_id, 1);
    // Read after set_up, so the wall spans the new world's height.
    const float height = scene_state.world_height;
    add_block(BlockType::solid, -10, 0, 0, height, 0, height);
    hold_back_buttons_down_at_load();
}

std::vector<std::string> scene_pictures(float scene_id) {
    std::vector<std::string> files;
    if (const SceneSetup* setup = find_scene_setup(scene_id)) {
        for (const SceneLayer& l : setup->layers) files.push_back(layer_picture_file(l.file));
    }
    return files;
}
