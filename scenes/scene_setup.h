#pragma once
// What each scene is built from: the scene loader's table, one row a scene
// (title, arms menu, stage 1, gallery, room).
#include <array>
#include <cstdint>
#include <span>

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
enum class SceneBuild : std::uint8_t { none, actors, blocks, layers, arms, later_actors };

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
    std::array<SceneBuild, 5> order;
    std::span<const SceneActor> actors;
    std::span<const SceneActor> later_actors;
    std::span<const SceneBlock> blocks;
    std::span<const SceneLayer> layers;
};

// The row of a scene id (compared exactly), or nullptr when no scene has it.
const SceneSetup* find_scene_setup(float scene_id);
