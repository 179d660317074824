#include "scenes/load_scene.h"

#include <algorithm>
#include <array>

#include "actors/actor.h"
#include "actors/spawn_character.h"
#include "platform/rt_image.h"
#include "platform/rt_text.h"
#include "shell/shared_state.h"

// Stand-in until the scene loader is built: clears the scene, the pools and
// the camera, and puts the player into slot 1 so the main loop does not
// reload every frame. No music, layers, arms, props or blocks yet.
namespace {

struct SceneSetup {
    float id;
    std::int16_t input_mode;
    std::int16_t world_width;
    std::int16_t world_height;
    float view_scale;  // of view_size
    float view_top;
    double player_x;
    double player_y;
};

constexpr std::array<SceneSetup, 6> scene_setups{{
    {10000.0f, 2, 9600, 540, 1.0f, 0.0f, 480.0, 400.0},
    {100.0f, 2, 960, 540, 1.0f, 0.0f, 230.0, 0.0},
    {-1.0f, 2, 960, 540, 1.0f, 50.0f, 230.0, 0.0},
    {0.0f, 2, 480, 270, 0.5f, 50.0f, 230.0, 0.0},
    {5.0f, 2, 1000, 540, 1.0f, 0.0f, 230.0, 0.0},
    {1.0f, 0, 12000, 800, 1.0f, 260.0f, 100.0, 418.0},
}};

void clear_scene(float scene_id) {
    scene_state = SceneState{};
    set_fixed_text(scene_state.text, "a");
    scene_state.input_mode = 0;
    scene_state.scene_id = scene_id;
    scene_state.last_layer = 1;
    scene_state.step = 0;
    scene_state.step_timer = -1;
    title_input.command = 0;
    menu_input.spare1 = 0;
    menu_input.spare2 = 0;
    menu_input.spare3 = 0;
    blocks.fill(Block{});
    characters.fill(Actor{});
    projectiles.fill(Actor{});
    simple_objects.fill(Actor{});
    camera = Camera{};
    rt_color(rt_make_rgb(255, 255, 255));
    game_record.gauge = 600;
}

void set_up(const SceneSetup& setup) {
    scene_state.input_mode = setup.input_mode;
    if (setup.input_mode == 2) menu_input.command = 0;
    scene_state.world_width = setup.world_width;
    scene_state.world_height = setup.world_height;
    camera.width = view_size.width * setup.view_scale;
    camera.height = view_size.height * setup.view_scale;
    camera.left = 0.0f;
    camera.top = setup.view_top;
    camera.right = camera.left + camera.width - 1.0f;
    camera.bottom = camera.top + camera.height - 1.0f;
    spawn_character(ActorKind::player, static_cast<float>(setup.player_x), static_cast<float>(setup.player_y),
                    Facing::right, 1.0f, 0.0f);
}

}  // namespace

void load_scene(float scene_id) {
    clear_scene(scene_id);
    auto setup = std::find_if(scene_setups.begin(), scene_setups.end(),
                              [scene_id](const SceneSetup& s) { return s.id == scene_id; });
    if (setup != scene_setups.end()) set_up(*setup);
}
