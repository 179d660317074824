#include "scenes/scene_blocks.h"

#include <array>

#include "scenes/scene_id.h"

namespace {

// The order matters: a block that changes the scene is followed, in the
// same call, by every later block whose test the new id passes.
constexpr std::array<SceneBlockEntry, 7> entries{{
    {SceneIdTest::equals, SceneId::room, run_room_scene},
    {SceneIdTest::equals, SceneId::gallery, run_gallery},
    {SceneIdTest::floor_equals, SceneId::game_over_group, run_game_over_panels},
    {SceneIdTest::equals, SceneId::title, run_title_menu},
    {SceneIdTest::floor_equals, SceneId::arms_menu, run_arms_menu},
    {SceneIdTest::floor_equals, SceneId::stage_clear_group, run_stage_clear},
    {SceneIdTest::equals, SceneId::stage_1, run_stage_1},
}};

}  // namespace

std::span<const SceneBlockEntry> scene_block_entries() { return entries; }
