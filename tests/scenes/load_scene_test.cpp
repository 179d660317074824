// The scene loader on the stand-in data set: what each scene is built
// from, what a load throws away, and the sound and music switch.
#include "scenes/load_scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/block.h"
#include "actors/spawn_character.h"
#include "actors/spawn_projectile.h"
#include "headless.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

using LoadScene = StartedGame;

// Any nonzero answer from rt_sound_playing counts as playing, for the runtime reports a playing
// sound as -1 (see the effects test below) and a stopped one as 0; music_handle is a float and is
// turned into the int32 handle first.
bool music_playing() { return rt_sound_playing(rt_cint32(music_handle)) != 0; }

// Leaves marks that every load must overwrite.
void dirty_scene() {
    // Each mark differs from what a menu load leaves (gauge 600, step_timer -1, the rest 0), so a
    // field that a load forgets to reset fails its check instead of passing by chance.
    game_record.gauge = 5;
    game_record.arms_menu_side = 1;
    // Stage 1 keeps this command, while menu scenes clear it, as the stage test below checks.
    menu_input.command = 6;
    scene_state.step = 7;
    scene_state.step_timer = 99;
    scene_state.script_var1 = 3;
    camera.pan_mode = 1;
    camera.player_min_x = 40;
}

// The kind, animation and position that one character slot must hold after a load; all four are
// compared exactly.
struct ActorWanted {
    std::int16_t kind;
    std::int16_t anim;
    double x, y;
};

// The expected result of loading one scene. The view's left edge is not listed because every load
// checked here puts camera.left at 0. music_looping tells whether music plays after the load.
struct SceneCase {
    float id;
    std::int16_t world_width, world_height;
    float view_top, view_right, view_bottom;
    std::int16_t last_layer;
    bool music_looping;
    std::vector<ActorWanted> actors;  // slots 1, 2, ...; the next slot is free
    std::vector<float> block_x;       // left x of each block, the left wall last
};

TEST_F(LoadScene, EachMenuSceneIsBuiltFromItsTable) {
    // The view is 960 wide whatever the world's width: scene 10000 is 9600 wide but its view ends
    // at x 959. Scene 0 has a 480 x 270 world with its view starting at top 50, so its bottom is
    // 50 + 269 = 319.
    const SceneCase cases[] = {
        {10000, 9600, 540, 0, 959, 539, 3, true,
         {{1, 11, 480, 400}, {2, 1, 500, 0}, {2, 3, 500, 0}},
         {0, -10}},
        {100, 960, 540, 0, 959, 539, 2, true,
         {{1, 1, 230, 0}, {2, 1, 500, 0}, {2, 3, 500, 0}, {28, 1, 1, 1}, {7, 16, 250, 280}, {7, 19, 610, 280},
          {7, 22, 250, 520}, {7, 25, 610, 520}, {7, 30, 250, 280}},
         {0, -10}},
        {-1, 960, 540, 50, 959, 589, 2, false,
         {{1, 1, 230, 0}, {2, 1, 500, 0}, {2, 3, 500, 0}, {7, 10, 480, 590}},
         {0, -10}},
        {0, 480, 270, 50, 479, 319, 2, true,
         {{1, 1, 230, 0}, {2, 1, 500, 0}, {2, 3, 500, 0}, {7, 7, 125, 212}},
         {0, -10}},
    };
    // The marks are laid again before every case, so each load must overwrite both the marks and
    // whatever the previous case's scene left behind.
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.id);
        dirty_scene();
        load_scene(c.id);
        EXPECT_EQ(scene_state.scene_id, c.id);
        EXPECT_EQ(scene_state.input_mode, GameMode::menu);
        EXPECT_EQ(scene_state.step, 0);
        EXPECT_EQ(scene_state.step_timer, -1);
        EXPECT_EQ(scene_state.script_var1, 0);
        EXPECT_EQ(menu_input.command, 0);
        EXPECT_EQ(game_record.arms_menu_side, 0);
        EXPECT_EQ(game_record.gauge, 600);
        EXPECT_EQ(scene_state.world_width, c.world_width);
        EXPECT_EQ(scene_state.world_height, c.world_height);
        EXPECT_EQ(camera.left, 0.0f);
        EXPECT_EQ(camera.top, c.view_top);
        EXPECT_EQ(camera.right, c.view_right);
        EXPECT_EQ(camera.bottom, c.view_bottom);
        EXPECT_EQ(camera.pan_mode, 0);
        EXPECT_EQ(camera.player_min_x, 0);
        EXPECT_EQ(scene_state.last_layer, c.last_layer);
        // Layer 1 is not checked; each layer from 2 up to last_layer must hold an image value
        // below -1. For scene 100 that means only layer 2.
        for (std::int16_t n = 2; n <= c.last_layer; ++n) EXPECT_LT(layers[static_cast<std::size_t>(n)].image, -1) << n;
        EXPECT_EQ(music_playing(), c.music_looping);

        // Slot n + 1 is compared with actors[n], since slot 0 is not part of the table.
        for (std::size_t n = 0; n < c.actors.size(); ++n) {
            const Actor& a = characters[n + 1];
            EXPECT_EQ(a.kind, c.actors[n].kind) << "slot " << n + 1;
            EXPECT_EQ(a.anim, c.actors[n].anim) << "slot " << n + 1;
            EXPECT_EQ(a.x, c.actors[n].x) << "slot " << n + 1;
            EXPECT_EQ(a.y, c.actors[n].y) << "slot " << n + 1;
        }
        // The first slot past the table must be empty, so a load that spawns one actor more than
        // its table fails here.
        EXPECT_EQ(characters[c.actors.size() + 1].kind, 0);
        // Menu scenes always set arm types 1 and 2, whatever the arm ids are; stage 1 takes its
        // types from the kept arm ids instead.
        EXPECT_EQ(game_record.arm2_type, 1);
        EXPECT_EQ(game_record.arm3_type, 2);

        for (std::size_t n = 0; n < c.block_x.size(); ++n) {
            EXPECT_EQ(blocks[n + 1].type, BlockType::solid) << "block " << n + 1;
            EXPECT_EQ(blocks[n + 1].top_left_x, c.block_x[n]) << "block " << n + 1;
        }
        // The wall is the last listed block, blocks[2] in every menu case here. It runs from x -10
        // to 0 and down to the world's height, for example 540 for scene 10000, so it closes the
        // world's left edge from top to bottom.
        const Block& wall = blocks[c.block_x.size()];
        EXPECT_EQ(wall.top_right_x, 0.0f);
        EXPECT_EQ(wall.bottom_left_y, static_cast<float>(c.world_height));
        EXPECT_EQ(blocks[c.block_x.size() + 1].type, 0);
    }
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(LoadScene, StageOneIsBuiltWithTheKeptArms) {
    game_record.arm2_id = 23;  // type 11
    game_record.arm3_id = 54;  // type 25
    dirty_scene();
    // The arm ids are set before dirty_scene and survive the load; they become the animations of
    // slots 2 and 3.
    load_scene(1);

    EXPECT_EQ(scene_state.input_mode, GameMode::play);
    EXPECT_EQ(menu_input.command, 6);  // only menu scenes clear it
    // Like the command, the arms menu side is reset only by menu scenes.
    EXPECT_EQ(game_record.arms_menu_side, 1);
    EXPECT_EQ(scene_state.world_width, 12000);
    EXPECT_EQ(scene_state.world_height, 800);
    EXPECT_EQ(camera.left, 0.0f);
    // The view is 540 high and sits at the bottom of the 800-high world: top 800 - 540 = 260,
    // bottom 799.
    EXPECT_EQ(camera.top, 260.0f);
    EXPECT_EQ(camera.right, 959.0f);
    EXPECT_EQ(camera.bottom, 799.0f);
    EXPECT_TRUE(music_playing());

    EXPECT_EQ(characters[1].kind, ActorKind::player);
    EXPECT_EQ(characters[1].x, 100.0);
    EXPECT_EQ(characters[1].y, 418.0);
    EXPECT_EQ(characters[2].anim, 23);
    EXPECT_EQ(characters[3].anim, 54);
    EXPECT_EQ(game_record.arm2_type, 11);
    EXPECT_EQ(game_record.arm3_type, 25);
    // The stage objects fill slots 4 to 7 in order of x, the banner takes slot 8 with animation 1,
    // and slot 9 must be empty.
    const double object_x[] = {3000, 3800, 4600, 9000};
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(characters[n + 4].kind, ActorKind::stage_object) << n;
        EXPECT_EQ(characters[n + 4].x, object_x[n]) << n;
    }
    EXPECT_EQ(characters[8].kind, ActorKind::banner);
    EXPECT_EQ(characters[8].anim, 1);
    EXPECT_EQ(characters[9].kind, 0);

    // Listed in slot order 1 to 5. The two trigger bands span the whole world height, and the left
    // wall comes last, as in the menu scenes, now 800 high.
    const struct {
        std::int16_t type;
        float left, right, top, bottom;
    } wanted_blocks[] = {
        {BlockType::lower_solid, 0, 12000, 720, 750},
        {BlockType::solid, 0, 12000, 720, 750},
        {BlockType::trigger, 2700, 2900, 0, 800},
        {BlockType::trigger, 8500, 8700, 0, 800},
        {BlockType::solid, -10, 0, 0, 800},
    };
    // Each block is a level rectangle: both top corners share the top y and both bottom corners
    // share the bottom y.
    for (std::size_t n = 0; n < 5; ++n) {
        const Block& b = blocks[n + 1];
        const auto& w = wanted_blocks[n];
        EXPECT_EQ(b.type, w.type) << n + 1;
        EXPECT_EQ(b.top_left_x, w.left) << n + 1;
        EXPECT_EQ(b.top_right_x, w.right) << n + 1;
        EXPECT_EQ(b.top_left_y, w.top) << n + 1;
        EXPECT_EQ(b.top_right_y, w.top) << n + 1;
        EXPECT_EQ(b.bottom_left_y, w.bottom) << n + 1;
        EXPECT_EQ(b.bottom_right_y, w.bottom) << n + 1;
    }
    EXPECT_EQ(blocks[6].type, 0);

    // A last layer of 6 means layers 2 to 6, the five rows of wanted_layers, each checked at index
    // n + 2.
    EXPECT_EQ(scene_state.last_layer, 6);
    const struct {
        std::int16_t offset_y, depth;
        float scroll;
    } wanted_layers[] = {{0, -1, -1}, {0, 0, 1}, {600, 3, 1.2f}, {670, 4, 1.4f}, {730, 5, 1.6f}};
    for (std::size_t n = 0; n < 5; ++n) {
        const Layer& l = layers[n + 2];
        EXPECT_LT(l.image, -1) << n + 2;
        EXPECT_EQ(l.offset_y, wanted_layers[n].offset_y) << n + 2;
        EXPECT_EQ(l.depth, wanted_layers[n].depth) << n + 2;
        EXPECT_EQ(l.scroll_factor, wanted_layers[n].scroll) << n + 2;
    }
    EXPECT_TRUE(headless_error_boxes().empty());
}

// The player slot empty, the same id loaded again: the same scene as the
// first time, and nothing of what the scene had made since survives.
TEST_F(LoadScene, ReloadRebuildsTheSceneFromNothing) {
    // The first load's characters and blocks are copied whole as the reference for the reload.
    load_scene(1);
    const std::vector<Actor> first(characters.begin(), characters.end());
    const std::vector<Block> first_blocks(blocks.begin(), blocks.end());

    // Everything that follows leaves traces the reload must erase: a character carrying its own
    // block, a projectile, a simple object, an extra one-way block, and a step and timer in
    // progress.
    spawn_character(ActorKind::stage_object, 1000, 400, Facing::right, 30, 0);  // carries a lift block
    ASSERT_NE(characters[static_cast<std::size_t>(last_spawned)].carried_block, 0);
    spawn_projectile(ActorKind::shot, 500, 500, Facing::right, 8, 1, SpawnPool::projectile);
    spawn_projectile(SimpleObjectKind::straight, 500, 500, Facing::right, 8, 1, SpawnPool::simple_object);
    ASSERT_NE(projectiles[1].kind, 0);
    ASSERT_NE(simple_objects[1].kind, 0);
    add_block(BlockType::one_way, 0, 50, 100, 110, 100, 110);
    scene_state.step = 3;
    scene_state.step_timer = 250;
    // With the player slot emptied, the reload has to spawn the player again rather than keep
    // whatever slot 1 held.
    characters[1].kind = 0;

    load_scene(1);
    EXPECT_EQ(scene_state.step, 0);
    EXPECT_EQ(scene_state.step_timer, -1);
    // Every slot must match the first load, and no character may still carry a block. The
    // projectile and simple-object pools must be empty.
    for (std::size_t n = 0; n < characters.size(); ++n) {
        EXPECT_EQ(characters[n].kind, first[n].kind) << n;
        EXPECT_EQ(characters[n].anim, first[n].anim) << n;
        EXPECT_EQ(characters[n].x, first[n].x) << n;
        EXPECT_EQ(characters[n].carried_block, 0) << n;
        EXPECT_EQ(projectiles[n].kind, 0) << n;
        EXPECT_EQ(simple_objects[n].kind, 0) << n;
        EXPECT_EQ(blocks[n].type, first_blocks[n].type) << n;
        EXPECT_EQ(blocks[n].top_left_x, first_blocks[n].top_left_x) << n;
    }
}

// Effects 1..93 are cut, 94 and up play on; unloaded effects are skipped.
TEST_F(LoadScene, StopsTheLowerSoundEffects) {
    // Effects 1, 5 and 93 lie inside the range a load stops; 94 and 96 lie above it.
    for (std::size_t n : {1, 5, 93, 94, 96}) rt_sound_play(rt_cint32(sounds[n]));
    // Effect 40 becomes unloaded inside the stopped range. The load must skip it without raising
    // an error box, which the last check proves.
    sounds[40] = 0;
    load_scene(0);
    for (std::size_t n : {1, 5, 93}) EXPECT_EQ(rt_sound_playing(rt_cint32(sounds[n])), 0) << n;
    // A sound that is still playing reads as -1.
    for (std::size_t n : {94, 96}) EXPECT_EQ(rt_sound_playing(rt_cint32(sounds[n])), -1) << n;
    EXPECT_TRUE(headless_error_boxes().empty());
}

// The old music is stopped and closed even when the next scene opens the
// same file: its handle is free again and the new music takes it.
TEST_F(LoadScene, MusicIsClosedAndOpenedAgainOnEveryLoad) {
    // The handle from this first load is the reference that every later load must reuse.
    load_scene(0);
    const float handle = music_handle;
    ASSERT_NE(handle, 0.0f);
    EXPECT_TRUE(music_playing());
    // The list includes a load of the same scene 0 straight after itself. Each load still closes
    // the old music first, so the freed handle is the one the new open gets.
    for (float id : {0.0f, 1.0f, 0.0f, 100.0f, 10000.0f}) {
        headless_advance_ms(700);
        load_scene(id);
        EXPECT_EQ(music_handle, handle) << id;
        EXPECT_TRUE(music_playing()) << id;
    }
    // The title scene keeps the handle but leaves the music stopped.
    load_scene(-1);  // the title's music waits for its menu
    EXPECT_EQ(music_handle, handle);
    EXPECT_FALSE(music_playing());
    EXPECT_TRUE(headless_error_boxes().empty());
}

// Ids without a scene: the state is reset all the same, whole ids 1..4 get
// their banner, the wall has no height, the music plays on, no player.
TEST_F(LoadScene, AnIdWithoutASceneBuildsOnlyTheCommonParts) {
    const struct {
        float id;
        std::int16_t banner_anim;  // 0: none
    } cases[] = {{2, 2}, {4, 4}, {5.1f, 0}, {10.1f, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Loading scene 0 first gives playing music and a known handle, both of which the unknown
        // id must leave untouched.
        load_scene(0);
        const float handle = music_handle;
        dirty_scene();
        load_scene(c.id);
        EXPECT_EQ(scene_state.scene_id, c.id);
        EXPECT_EQ(scene_state.input_mode, GameMode::play);
        EXPECT_EQ(scene_state.step_timer, -1);
        EXPECT_EQ(scene_state.world_width, 0);
        EXPECT_EQ(scene_state.world_height, 0);
        // A last layer of 1 means there are no layers above the first, so the layer loop of a
        // scene table does not run.
        EXPECT_EQ(scene_state.last_layer, 1);
        EXPECT_EQ(game_record.gauge, 600);
        EXPECT_EQ(camera.right, 0.0f);
        EXPECT_EQ(music_handle, handle);
        EXPECT_TRUE(music_playing());
        EXPECT_EQ(characters[1].kind, 0);
        EXPECT_EQ(characters[2].kind, c.banner_anim != 0 ? ActorKind::banner : 0);
        EXPECT_EQ(characters[2].anim, c.banner_anim);
        EXPECT_EQ(characters[3].kind, 0);
        // Block 1 is the only block, the left wall at x -10; because the world height is 0, its
        // bottom y is 0 too.
        EXPECT_EQ(blocks[1].type, BlockType::solid);
        EXPECT_EQ(blocks[1].top_left_x, -10.0f);
        EXPECT_EQ(blocks[1].bottom_left_y, 0.0f);
        EXPECT_EQ(blocks[2].type, 0);
    }
    EXPECT_TRUE(headless_error_boxes().empty());
}

// The pictures a load will ask for, in the order of its layers (bg1c is
// one picture behind three bands); a scene without layers names none.
TEST_F(LoadScene, ScenePicturesNameTheLayersInLoadOrder) {
    using Files = std::vector<std::string>;
    const std::string d = "./dezuzirar/";
    const struct {
        float id;
        Files files;
    } cases[] = {
        {-1, {d + "bg0.imf"}},
        {0, {d + "bg0.imf"}},
        {100, {d + "bg0.imf"}},
        {10000, {d + "bed.imf", d + "bed2.imf"}},
        {1, {d + "bg1a.imf", d + "bg1b.imf", d + "bg1c.imf", d + "bg1c.imf", d + "bg1c.imf"}},
        {2, {}},
        {5.1f, {}},
    };
    // scene_pictures gives the file list without loading anything. Stage 1 names bg1c once for
    // each of its three bands, and ids 2 and 5.1 name none.
    for (const auto& c : cases) EXPECT_EQ(scene_pictures(c.id), c.files) << c.id;
}

}  // namespace
