/*
 * Constant rows for the scene loader, one per scene id, and a lookup by exact id. Each row ties
 * music, world size, view scale and top, the arms choice and a build order to spans over the
 * actor, block and layer arrays defined here. The title, arms menu and gallery copy their first
 * three actors from player_and_arms, and the menu scenes share one floor and one layer.
 */
#include "scenes/scene_setup.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/block.h"
#include "scenes/scene_id.h"

namespace {

using K = ActorKind;
using B = BlockType;
using S = SceneBuild;

// SceneActor keeps facing as a float, so the constant is taken as one.
constexpr float right = Facing::right;

// The arm actors' animations are placeholders: equipping sets them.
constexpr SceneActor player_and_arms[] = {
    {K::player, 230, 0, right, 1, 0}, {K::arm, 500, 0, right, 15, 0}, {K::arm, 500, 0, right, 29, 0}};

// The player's x of 480 does not last: the room block sets it to the camera's left plus 480 on
// every call.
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

// Stage 1 has its own player and arms at x 100, y 418, with arm animations 27 and 29.
constexpr SceneActor stage_1_actors[] = {
    {K::player, 100, 418, right, 1, 0}, {K::arm, 100, 418, right, 27, 0}, {K::arm, 100, 418, right, 29, 0}};

// These are the stage's later_actors: stage_order builds them after the arms and before the
// layers.
constexpr SceneActor stage_1_objects[] = {
    {K::stage_object, 3000, 450, right, 1, 0},
    {K::stage_object, 3800, 450, right, 1, 0},
    {K::stage_object, 4600, 450, right, 1, 0},
    {K::stage_object, 9000, 450, right, 1, 0},
};

constexpr SceneBlock room_blocks[] = {{B::solid, 0, 200, 0, 500}};
constexpr SceneBlock menu_floor[] = {{B::solid, 0, 1000, 440, 500}};
constexpr SceneBlock arms_menu_blocks[] = {{B::solid, 0, 500, 240, 500}};
// The floor sits at y 720..750, and the two trigger blocks at x 2700..2900 and 8500..8700 end
// steps 0 and 2.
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

// Only four builds are listed, so the fifth element is value-initialised to SceneBuild::none.
constexpr std::array<SceneBuild, 5> menu_order{S::actors, S::blocks, S::layers, S::arms};
constexpr std::array<SceneBuild, 5> stage_order{S::blocks, S::actors, S::arms, S::later_actors, S::layers};

// The room's music is looped too: nothing else would ever start it.
constexpr std::array<SceneSetup, 5> scene_setups{{
    {SceneId::room, true, "./dezuzirar/ed.ogg", "VOL,PAUSE", true, 9600, 540, 1.0f, 0, SceneArms::defaults, menu_order,
     room_actors, {}, room_blocks, room_layers},
    {SceneId::gallery, true, "./dezuzirar/test5.ogg", "VOL,PAUSE", true, 960, 540, 1.0f, 0, SceneArms::defaults, menu_order,
     gallery_actors, {}, menu_floor, menu_layers},
    {SceneId::title, true, "./dezuzirar/menu.ogg", "VOL,PAUSE", false, 960, 540, 1.0f, 50, SceneArms::defaults, menu_order,
     title_actors, {}, menu_floor, menu_layers},
    {SceneId::arms_menu, true, "./dezuzirar/menu.ogg", "VOL", true, 480, 270, 0.5f, 50, SceneArms::defaults, menu_order,
     arms_menu_actors, {}, arms_menu_blocks, menu_layers},
    {SceneId::stage_1, false, "./dezuzirar/test.ogg", "VOL", true, 12000, 800, 1.0f, 260, SceneArms::kept, stage_order,
     stage_1_actors, stage_1_objects, stage_1_blocks, stage_1_layers},
}};

}  // namespace

// Linear search over the five rows with an exact float match, so an in-place id such as 5.1 or
// 10.1 has no row and yields nullptr.
const SceneSetup* find_scene_setup(float scene_id) {
    const auto* setup = std::find_if(scene_setups.begin(), scene_setups.end(),
                                     [scene_id](const SceneSetup& s) { return s.id == scene_id; });
    return setup == scene_setups.end() ? nullptr : setup;
}
