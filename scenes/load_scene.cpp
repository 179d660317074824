#include "scenes/load_scene.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "actors/actor.h"
#include "actors/arms.h"
#include "actors/block.h"
#include "actors/spawn_character.h"
#include "platform/rt_image.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "platform/rt_text.h"
#include "render/layers.h"
#include "scenes/stop_all_sounds.h"
#include "shell/shared_state.h"

namespace {

struct SceneActor {
    std::int16_t kind;
    float x, y, facing, anim, param;
};

struct SceneBlock {
    float type;
    float left_x, right_x, top_y, bottom_y;  // level top and bottom edges
};

struct SceneLayer {
    float slot;
    const char* file;
    float x, y, depth, scroll;
};

// What a scene builds, in its own order: a prop's first frame may create
// characters or blocks, so the order decides the slots.
enum class Build : std::uint8_t { none, actors, blocks, layers, arms, later_actors };

enum class SceneArms : std::uint8_t {
    defaults,  // arm ids 1 and 3 (types 1 and 2)
    kept,      // the ids of the game record
};

struct SceneSetup {
    float id;
    bool menu;  // menu input, command cleared, arms menu side reset
    const char* music;
    const char* capabilities;
    bool loop_music;  // the title's music starts with its menu
    std::int16_t world_width;
    std::int16_t world_height;
    float view_scale;  // of view_size
    float view_top;
    SceneArms arms;
    std::array<Build, 5> order;
    std::span<const SceneActor> actors;
    std::span<const SceneActor> later_actors;
    std::span<const SceneBlock> blocks;
    std::span<const SceneLayer> layers;
};

using K = ActorKind;
using B = BlockType;

constexpr float right = Facing::right;

// The arm actors' animations are placeholders: equipping sets them.
constexpr SceneActor player_and_arms[] = {
    {K::player, 230, 0, right, 1, 0}, {K::arm, 500, 0, right, 15, 0}, {K::arm, 500, 0, right, 29, 0}};

constexpr SceneActor room_actors[] = {
    {K::player, 480, 400, right, 11, 0}, {K::arm, 500, 0, right, 15, 0}, {K::arm, 500, 0, right, 29, 0}};

// Slot 4 overlays the viewer panel; slots 5..8 are the cells, 9 the cursor.
constexpr SceneActor gallery_actors[] = {
    player_and_arms[0], player_and_arms[1], player_and_arms[2],
    {K::panel_overlay, 1, 1, right, 1, 1},
    {K::prop, 250, 280, right, 16, 1},
    {K::prop, 610, 280, right, 19, 1},
    {K::prop, 250, 520, right, 22, 1},
    {K::prop, 610, 520, right, 25, 1},
    {K::prop, 250, 280, right, 30, 1},
};

// The title figure stands at the view's centre: its left edge is still 0.
constexpr SceneActor title_actors[] = {
    player_and_arms[0], player_and_arms[1], player_and_arms[2], {K::prop, 480, 590, right, 10, 2}};

constexpr SceneActor arms_menu_actors[] = {
    player_and_arms[0], player_and_arms[1], player_and_arms[2], {K::prop, 125, 212, right, 7, 1}};

constexpr SceneActor stage_1_actors[] = {
    {K::player, 100, 418, right, 1, 0}, {K::arm, 100, 418, right, 27, 0}, {K::arm, 100, 418, right, 29, 0}};

constexpr SceneActor stage_1_objects[] = {
    {K::stage_object, 3000, 450, right, 1, 0},
    {K::stage_object, 3800, 450, right, 1, 0},
    {K::stage_object, 4600, 450, right, 1, 0},
    {K::stage_object, 9000, 450, right, 1, 0},
};

constexpr SceneBlock room_blocks[] = {{B::solid, 0, 200, 0, 500}};
constexpr SceneBlock menu_floor[] = {{B::solid, 0, 1000, 440, 500}};
constexpr SceneBlock arms_menu_blocks[] = {{B::solid, 0, 500, 240, 500}};
constexpr SceneBlock stage_1_blocks[] = {
    {B::lower_solid, 0, 12000, 720, 750},
    {B::solid, 0, 12000, 720, 750},
    {B::trigger, 2700, 2900, 0, 800},
    {B::trigger, 8500, 8700, 0, 800},
};

constexpr SceneLayer room_layers[] = {{2, "bed.imf", 0, 0, 0, -1}, {3, "bed2.imf", 0, 0, 5, 1}};
constexpr SceneLayer menu_layers[] = {{2, "bg0.imf", 0, 0, 0, 1}};
constexpr SceneLayer stage_1_layers[] = {
    {2, "bg1a.imf", 0, 0, -1, -1},   {3, "bg1b.imf", 0, 0, 0, 1},     {4, "bg1c.imf", 0, 600, 3, 1.2f},
    {5, "bg1c.imf", 0, 670, 4, 1.4f}, {6, "bg1c.imf", 0, 730, 5, 1.6f},
};

constexpr std::array<Build, 5> menu_order{Build::actors, Build::blocks, Build::layers, Build::arms};
constexpr std::array<Build, 5> stage_order{Build::blocks, Build::actors, Build::arms, Build::later_actors,
                                           Build::layers};

// The room's music is looped too: nothing else would ever start it.
constexpr std::array<SceneSetup, 5> scene_setups{{
    {10000, true, "./dezuzirar/ed.ogg", "VOL,PAUSE", true, 9600, 540, 1.0f, 0, SceneArms::defaults, menu_order,
     room_actors, {}, room_blocks, room_layers},
    {100, true, "./dezuzirar/test5.ogg", "VOL,PAUSE", true, 960, 540, 1.0f, 0, SceneArms::defaults, menu_order,
     gallery_actors, {}, menu_floor, menu_layers},
    {-1, true, "./dezuzirar/menu.ogg", "VOL,PAUSE", false, 960, 540, 1.0f, 50, SceneArms::defaults, menu_order,
     title_actors, {}, menu_floor, menu_layers},
    {0, true, "./dezuzirar/menu.ogg", "VOL", true, 480, 270, 0.5f, 50, SceneArms::defaults, menu_order,
     arms_menu_actors, {}, arms_menu_blocks, menu_layers},
    {1, false, "./dezuzirar/test.ogg", "VOL", true, 12000, 800, 1.0f, 260, SceneArms::kept, stage_order,
     stage_1_actors, stage_1_objects, stage_1_blocks, stage_1_layers},
}};

constexpr float music_balance = 0.1f;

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
    for (const SceneBlock& b : list) add_block(b.type, b.left_x, b.right_x, b.top_y, b.bottom_y, b.top_y, b.bottom_y);
}

void load_layers(std::span<const SceneLayer> list) {
    for (const SceneLayer& l : list) {
        std::string name = l.file;
        load_layer_image(l.slot, name, l.x, l.y, l.depth, l.scroll);
    }
}

void equip_arms(SceneArms arms) {
    if (arms == SceneArms::defaults) {
        equip_arm(2, 1);
        equip_arm(3, 3);
        return;
    }
    equip_arm(2, game_record.arm2_id);
    equip_arm(3, game_record.arm3_id);
}

void build(const SceneSetup& s, Build what) {
    switch (what) {
        case Build::none: break;
        case Build::actors: spawn_actors(s.actors); break;
        case Build::blocks: add_blocks(s.blocks); break;
        case Build::layers: load_layers(s.layers); break;
        case Build::arms: equip_arms(s.arms); break;
        case Build::later_actors: spawn_actors(s.later_actors); break;
    }
}

void set_view(const SceneSetup& s) {
    camera.width = view_size.width * s.view_scale;
    camera.height = view_size.height * s.view_scale;
    camera.left = 0;
    camera.right = camera.left + camera.width - 1;
    camera.top = s.view_top;
    camera.bottom = camera.top + camera.height - 1;
}

void set_up(const SceneSetup& s) {
    if (s.menu) {
        menu_input.command = 0;
        scene_state.input_mode = GameMode::menu;
    }
    switch_music(s);
    for (Build what : s.order) build(s, what);
    scene_state.world_width = s.world_width;
    scene_state.world_height = s.world_height;
    set_view(s);
    if (s.loop_music) rt_sound_loop(rt_cint32(music_handle));
    if (s.menu) game_record.arms_menu_side = 0;
}

bool is_stage_number(float id) { return id >= 1 && id <= 4 && rt_floor(id) == id; }

const SceneSetup* find_setup(float scene_id) {
    const auto* setup = std::find_if(scene_setups.begin(), scene_setups.end(),
                                     [scene_id](const SceneSetup& s) { return s.id == scene_id; });
    return setup == scene_setups.end() ? nullptr : setup;
}

}  // namespace

void load_scene(float scene_id) {
    reset_scene_state(scene_id);
    clear_pools_and_camera();
    rt_color(rt_make_rgb(255, 255, 255));
    stop_all_sounds();
    // last_layer is already 1, so the last scene's pictures are always freed.
    free_layer_images();
    game_record.gauge = 600;

    if (const SceneSetup* setup = find_setup(scene_id)) set_up(*setup);
    if (is_stage_number(scene_id)) spawn_character(ActorKind::banner, 600, 1, Facing::right, scene_id, 1);
    const float height = scene_state.world_height;
    add_block(BlockType::solid, -10, 0, 0, height, 0, height);
}

std::vector<std::string> scene_pictures(float scene_id) {
    std::vector<std::string> files;
    if (const SceneSetup* setup = find_setup(scene_id)) {
        for (const SceneLayer& l : setup->layers) files.push_back(layer_picture_file(l.file));
    }
    return files;
}
