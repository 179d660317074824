/*
 * Builds the test scene in a fixed order: the scene loader's reset, then the blocks and the
 * camera, then the player, its two arms and one character per placement. Placements are spawned in
 * list order. A placement is skipped when frame 1 of its start animation has no script text, and
 * its kind is recorded so the caller can report it. The scene lives in the shared scene state,
 * camera and character pool.
 */
#include "soak_scene.h"

#include "actors/actor.h"
#include "actors/arms.h"
#include "actors/block.h"
#include "actors/spawn_character.h"
#include "scenes/load_scene.h"
#include "shell/shared_state.h"

namespace {

using K = ActorKind;

constexpr float world_width = 3000;
constexpr float world_height = 800;
constexpr float floor_top = 720;
constexpr float view_top = 260;  // the floor near the view's bottom, as in stage 1
constexpr float ground = 600;    // walkers drop onto the floor from here
constexpr float air = 450;

// Passes top and bottom a second time as add_block's last two arguments, so both pairs of edges
// match.
void add_flat_block(float type, float left, float right, float top, float bottom) {
    add_block(type, left, right, top, bottom, top, bottom);
}

// Floor for every collision layer (lower_solid for the negative ones), a
// one-way platform above it, walls at both ends.
void add_scene_blocks() {
    add_flat_block(BlockType::lower_solid, 0, world_width, floor_top, floor_top + 30);
    add_flat_block(BlockType::solid, 0, world_width, floor_top, floor_top + 30);
    add_flat_block(BlockType::one_way, 1200, 1500, 560, 580);
    add_flat_block(BlockType::solid, -10, 0, 0, world_height);
    add_flat_block(BlockType::solid, world_width, world_width + 10, 0, world_height);
}

// Right and bottom are inclusive edges: a width of 960 with left 0 would give right 959.
void set_scene_view() {
    // The casts fit, since 3000 and 800 are well inside the int16 range.
    scene_state.world_width = static_cast<std::int16_t>(world_width);
    scene_state.world_height = static_cast<std::int16_t>(world_height);
    camera.width = view_size.width;
    camera.height = view_size.height;
    camera.left = 0;
    camera.right = camera.left + camera.width - 1;
    camera.top = view_top;
    camera.bottom = camera.top + camera.height - 1;
}

// The float animation number is cast to int64 for the lookup; an empty script for frame 1 marks
// the placement as one to skip.
bool left_out(const SoakPlacement& p) {
    return anim_script(p.kind, static_cast<std::int64_t>(p.anim), 1).text.empty();
}

}  // namespace

// Built once on first call; the returned reference stays valid for the whole run.
const std::vector<SoakPlacement>& soak_placements() {
    // Start animations are the looks' idles; params the variants.
    static const std::vector<SoakPlacement> placements{
        {K::shot, 900, air, 9, 1},
        {K::grunt, 300, ground, 1, 1},
        {K::stage_object, 2600, ground, 1, 0},
        {K::stage_boss, 2000, ground, 3, 1},
        {K::prop, 700, air, 16, 1},
        {K::hover_attacker, 1000, air, 1, 1},
        {K::position_reactor, 1100, ground, 2, 1},
        {K::scene_panel, 1, 1, 4, 1},
        {K::dodger, 1300, ground, 1, 1},
        {K::sine_flyer, 1400, air, 1, 1},
        {K::swooper, 1500, air, 1, 1},
        {K::standing_attacker, 1600, ground, 2, 1},
        {K::closing_attacker, 1700, ground, 2, 1},
        {K::pacer, 1800, ground, 1, 1},
        {K::waking_walker, 1900, ground, 3, 1},
        {K::combo_attacker, 2100, ground, 1, 1},
        {K::waypoint_flyer, 2200, air, 1, 1},
        {K::waypoint_flyer, 2300, air, 1, 9},
        {K::evader, 2400, ground, 1, 1},
        {K::waypoint_attacker, 2500, air, 1, 1},
        {K::waypoint_attacker, 800, 100, 5, 2},
        {K::waypoint_attacker, 1250, air, 9, 3},
        {K::projectile_catcher, 600, ground, 1, 1},
        {K::projectile_catcher, 1350, 500, 1, 2},
        {K::projectile_catcher, 850, ground, 1, 3},
        {K::projectile_catcher, 2700, ground, 1, 10},
        {K::timed_attacker, 2800, ground, 1, 1},
        {K::block_patroller, 400, ground, 1, 1},
        {K::block_patroller, 2900, ground, 1, 2},
        {K::block_patroller_heavy, 1150, ground, 1, 1},
        {K::band_attacker, 950, ground, 1, 1},
        {K::panel_overlay, 1, 1, 1, 1},
        {K::banner, 600, 1, 1, 1},
    };
    return placements;
}

std::vector<std::int16_t> build_soak_scene() {
    // The load comes first so that its reset cannot clear the blocks, view and characters added
    // after it.
    load_scene(soak_scene_id);
    add_scene_blocks();
    set_scene_view();
    spawn_character(K::player, 480, ground, Facing::right, 1, 0);
    spawn_character(K::arm, 480, ground, Facing::right, 1, 0);
    spawn_character(K::arm, 480, ground, Facing::right, 3, 0);
    equip_arm(2, 1);
    equip_arm(3, 3);
    std::vector<std::int16_t> left_out_kinds;
    for (const SoakPlacement& p : soak_placements()) {
        if (left_out(p)) {
            left_out_kinds.push_back(p.kind);
            continue;
        }
        // Every placed character faces left, whatever side of the player it stands on.
        spawn_character(p.kind, p.x, p.y, Facing::left, p.anim, p.param);
    }
    // The list is empty when every placement was spawned.
    return left_out_kinds;
}
