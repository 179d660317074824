#pragma once
// The game's shared state: every record, pool, table and value that the
// subsystems read and write by name. It lives in one global `game_state`
// (all bytes zero at program start) so tests can put it back with
// reset_game_state(); the names below are references into it, so game code
// uses the plain names.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "actors/actor.h"
#include "actors/block.h"
#include "actors/box.h"
#include "actors/frame_script.h"
#include "physics/camera.h"
#include "physics/input_pad.h"
#include "physics/menu_input.h"
#include "platform/rt_error.h"
#include "platform/rt_image.h"
#include "render/layer.h"
#include "scenes/scene_state.h"
#include "shell/game_record.h"
#include "shell/sprite_sheet.h"
#include "shell/view_size.h"

constexpr std::size_t pool_slots = 101;  // slots 0..100; slot 0 stays empty
constexpr std::size_t active_list_entries = 102;  // 0..101, zero-terminated
constexpr std::size_t key_codes = 128;

constexpr std::int64_t anim_sets = 31;     // sprite sets 0..30
constexpr std::int64_t anim_per_set = 101;  // animations 0..100
constexpr std::int64_t frames_per_anim = 101;  // frames 0..100
constexpr std::size_t anim_script_count = anim_sets * anim_per_set * frames_per_anim;

using ActorPool = std::array<Actor, pool_slots>;

// One frame's script as loaded, and its parsed form, which set_anim_script
// keeps in step with the text.
struct AnimFrame {
    std::string text;
    ParsedFrameScript parsed;
};

// anim_scripts(set, anim, frame). An animation holds its frames up to the
// highest one set, so the thousands of animations no data fills, and the
// frames past an animation's end, take no memory; frames beyond read as
// empty. Setting a frame may move the other frames of its animation.
struct AnimScriptTable {
    std::vector<std::vector<AnimFrame>> by_anim =
        std::vector<std::vector<AnimFrame>>(static_cast<std::size_t>(anim_sets * anim_per_set));
};
using ActiveList = std::array<float, active_list_entries>;

struct TimingState {
    double game_clock;
    float step_dt;
    double frame_period;
    double clock_prev;
    double clock_now;
    double last_timer;
    float midnight_wraps;
    double clock_offset;
    float lag_count;
};

struct ConstantState {
    double sprite_zoom;
    float gravity;
    float ground_friction;
    rt_color32 color_black;
    rt_color32 color_blue;
    rt_color32 color_red;
    rt_color32 color_white;
    rt_color32 color_yellow;
    float hud_on;
    float quit_flag;
};

struct ScreenState {
    ViewSize view_size;
    rt_image main_screen;
    std::array<Layer, pool_slots> layers;
    std::array<SpriteSheet, pool_slots> sprite_sheets;
    std::array<float, pool_slots> sounds;
    AnimScriptTable anim_scripts;  // see anim_script()
    float music_handle;
};

struct WorldState {
    GameRecord game_record;
    SceneState scene_state;
    Camera camera;
    InputPad input_pad;
    std::array<float, key_codes> key_state;
    MenuInput menu_input;
    MenuInput title_input;
    ActorPool characters;
    ActorPool projectiles;
    ActorPool simple_objects;
    std::array<Block, pool_slots> blocks;
    ActiveList active_blocks;
    ActiveList active_characters;
    ActiveList active_projectiles;
    ActiveList active_simple_objects;
    std::int16_t active_block_count;
    std::int16_t active_character_count;
    std::int16_t active_projectile_count;
    std::int16_t active_simple_object_count;
    std::vector<Box> hurt_boxes;  // entries 0..count; entry 0 stays zero
    std::vector<Box> attack_boxes;
    std::int16_t hurt_box_count;
    std::int16_t attack_box_count;
};

struct OtherState {
    std::int16_t last_spawned;
    float last_block;
    float last_hit_character;
    float pivot_x;
    float pivot_y;
    std::int32_t loading_bar_shown;  // red width + 1 last presented; 0: none
};

struct GameState {
    TimingState timing;
    ConstantState constants;
    ScreenState screen;
    WorldState world;
    OtherState other;
};

extern GameState game_state;

// Back to the state at program start (every value zero, texts empty),
// with the values single modules keep beside it: the player input's clock,
// the buttons held back in a newly loaded menu, the light shaft's pulse,
// the behaviour and projectile passes' working values, the blocks' x
// index, the loaded sheet pictures and the data errors reported.
void reset_game_state();

// anim_scripts(set, anim, frame); an index outside its range raises error 9
// and the lookup reads as an empty script.
const AnimFrame& anim_script(std::int64_t set, std::int64_t anim, std::int64_t frame,
                             rt_where where = rt_where::current());

// The one way to write a frame script: the text and its parsed form
// together. An index outside the table raises error 9 and stores nothing.
void set_anim_script(std::int64_t set, std::int64_t anim, std::int64_t frame, std::string_view text,
                     rt_where where = rt_where::current());

// The text at position k of the table in file order (set, animation, frame;
// frame fastest), without making anything: empty when that frame was never
// set. For tests and tools that look at the whole table.
std::string_view anim_script_at(std::size_t k);

inline double& game_clock = game_state.timing.game_clock;
inline float& step_dt = game_state.timing.step_dt;
inline double& frame_period = game_state.timing.frame_period;
inline double& clock_prev = game_state.timing.clock_prev;
inline double& clock_now = game_state.timing.clock_now;
inline double& last_timer = game_state.timing.last_timer;
inline float& midnight_wraps = game_state.timing.midnight_wraps;
inline double& clock_offset = game_state.timing.clock_offset;
inline float& lag_count = game_state.timing.lag_count;

inline double& sprite_zoom = game_state.constants.sprite_zoom;
inline float& gravity = game_state.constants.gravity;
inline float& ground_friction = game_state.constants.ground_friction;
inline rt_color32& color_black = game_state.constants.color_black;
inline rt_color32& color_blue = game_state.constants.color_blue;
inline rt_color32& color_red = game_state.constants.color_red;
inline rt_color32& color_white = game_state.constants.color_white;
inline rt_color32& color_yellow = game_state.constants.color_yellow;
inline float& hud_on = game_state.constants.hud_on;
inline float& quit_flag = game_state.constants.quit_flag;

inline ViewSize& view_size = game_state.screen.view_size;
inline rt_image& main_screen = game_state.screen.main_screen;
inline std::array<Layer, pool_slots>& layers = game_state.screen.layers;
inline std::array<SpriteSheet, pool_slots>& sprite_sheets = game_state.screen.sprite_sheets;
inline std::array<float, pool_slots>& sounds = game_state.screen.sounds;
inline AnimScriptTable& anim_scripts = game_state.screen.anim_scripts;
inline float& music_handle = game_state.screen.music_handle;

inline GameRecord& game_record = game_state.world.game_record;
inline SceneState& scene_state = game_state.world.scene_state;
inline Camera& camera = game_state.world.camera;
inline InputPad& input_pad = game_state.world.input_pad;
inline std::array<float, key_codes>& key_state = game_state.world.key_state;
inline MenuInput& menu_input = game_state.world.menu_input;
inline MenuInput& title_input = game_state.world.title_input;
inline ActorPool& characters = game_state.world.characters;
inline ActorPool& projectiles = game_state.world.projectiles;
inline ActorPool& simple_objects = game_state.world.simple_objects;
inline std::array<Block, pool_slots>& blocks = game_state.world.blocks;
inline ActiveList& active_blocks = game_state.world.active_blocks;
inline ActiveList& active_characters = game_state.world.active_characters;
inline ActiveList& active_projectiles = game_state.world.active_projectiles;
inline ActiveList& active_simple_objects = game_state.world.active_simple_objects;
inline std::int16_t& active_block_count = game_state.world.active_block_count;
inline std::int16_t& active_character_count = game_state.world.active_character_count;
inline std::int16_t& active_projectile_count = game_state.world.active_projectile_count;
inline std::int16_t& active_simple_object_count = game_state.world.active_simple_object_count;
inline std::vector<Box>& hurt_boxes = game_state.world.hurt_boxes;
inline std::vector<Box>& attack_boxes = game_state.world.attack_boxes;
inline std::int16_t& hurt_box_count = game_state.world.hurt_box_count;
inline std::int16_t& attack_box_count = game_state.world.attack_box_count;

inline std::int16_t& last_spawned = game_state.other.last_spawned;
inline float& last_block = game_state.other.last_block;
inline float& last_hit_character = game_state.other.last_hit_character;
inline float& pivot_x = game_state.other.pivot_x;
inline float& pivot_y = game_state.other.pivot_y;
inline std::int32_t& loading_bar_shown = game_state.other.loading_bar_shown;
