#pragma once
// The scene director's blocks: one step machine per scene, each in a file
// of its own (named below). scene_blocks.cpp lists them in the order the
// director tries them, each with the test on the scene id that lets it run.
#include <span>

using SceneBlock = void (*)();

// How a block's scene id is tested, on the 32-bit id as it stands when the
// director reaches the block.
enum class SceneIdTest {
    equals,       // id = value exactly
    floor_equals  // floor(id) = value: the whole group value .. below value + 1
};

struct SceneBlockEntry {
    SceneIdTest test;
    float value;
    SceneBlock block;  // nullptr: the scene has no block yet
};

// The entries in the director's order.
std::span<const SceneBlockEntry> scene_block_entries();

// title_menu.cpp
void run_title_menu();
// arms_menu.cpp
void run_arms_menu();
// stage_1_script.cpp (its steps in stage_1_*.cpp)
void run_stage_1();
// room_scene.cpp
void run_room_scene();
// gallery.cpp (its viewer in gallery_viewer.cpp)
void run_gallery();
// game_over_panels.cpp
void run_game_over_panels();
// stage_clear.cpp (its bonus game and result in stage_clear_*.cpp)
void run_stage_clear();
