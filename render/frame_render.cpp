/*
 * Renders a frame in a fixed order. The world is composed depth by depth, -1 to 5, onto whatever
 * destination is current, and only then is the main screen made the destination. On the screen go
 * the camera's part of layer 0 scaled to the view, two edge lines, the optional top band, the HUD
 * and the scene overlay. The screen is then shown and cleared to transparent black. At each depth,
 * scene layers 2..last_layer of that depth come first and then its characters. Projectiles follow
 * depth 2, so layers and characters of depths 3 to 5 cover them.
 */
#include "render/frame_render.h"

#include <cstdint>

#include "actors/actor_helpers.h"
#include "platform/rt_checked.h"
#include "platform/rt_display.h"
#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "render/hud.h"
#include "render/layers.h"
#include "render/scene_overlay.h"
#include "render/sprite_draw.h"
#include "scenes/scene_id.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t first_depth = -1, last_depth = 5;
constexpr std::int16_t depth_before_projectiles = 2;
constexpr std::int64_t first_scene_layer = 2;
constexpr std::int32_t band_bottom = 50;

void draw_layers_at(std::int16_t depth) {
    for (std::int64_t k = first_scene_layer; k <= scene_state.last_layer; ++k) {
        if (rt_at(layers, k).depth == depth) draw_layer(static_cast<float>(k));
    }
}

// Arms are drawn only as parts of the player's frame; a blinking
// character skips the frames whose count is not a multiple of 3.
bool character_drawn(const Actor& c, std::int16_t depth) {
    return c.kind > 0 && c.layer == depth && is_multiple(c.invulnerable_steps, 3.0f) != 0.0f &&
           c.kind != ActorKind::arm;
}

void draw_characters_at(std::int16_t depth) {
    // Each active list ends at its first 0 entry, and entry 0 is never read. Each entry is an
    // index into characters or projectiles, converted with rt_cint64.
    for (std::int64_t j = 1; rt_at(active_characters, j) != 0.0f; ++j) {
        Actor& c = rt_at(characters, rt_cint64(active_characters[static_cast<std::size_t>(j)]));
        if (character_drawn(c, depth)) draw_animation_frame(c, anim_script(c.kind, c.anim, c.frame).parsed);
    }
}

void draw_projectiles() {
    for (std::int64_t j = 1; rt_at(active_projectiles, j) != 0.0f; ++j) {
        Actor& p = rt_at(projectiles, rt_cint64(active_projectiles[static_cast<std::size_t>(j)]));
        if (p.kind != 0) draw_animation_frame(p, anim_script(p.kind, p.anim, p.frame).parsed);
    }
}

void compose_world() {
    for (std::int16_t d = first_depth; d <= last_depth; ++d) {
        draw_layers_at(d);
        draw_characters_at(d);
        if (d == depth_before_projectiles) draw_projectiles();
    }
}

// No band in the arms menu, the game-over panels and the room.
bool has_top_band() {
    const float id = scene_state.scene_id;
    // rt_floor makes every id with the game-over group's whole part count, fractions included; any
    // id of 999 or more also drops the band.
    return !(id == SceneId::arms_menu || rt_floor(id) == SceneId::game_over_group || id >= 999.0f);
}

void draw_screen() {
    const rt_color32 black = rt_make_rgb(0, 0, 0);
    // The source is the camera-sized rectangle at the top-left of layers[0], stretched over the
    // whole view.
    rt_put_image(0, 0, view_size.width - 1, view_size.height - 1, layers[0].image, 0, 0, 0,
                 rt_cint32(camera.width - 1.0f), rt_cint32(camera.height - 1.0f), true);
    // These lines use fixed coordinates (y 0 and 539, x up to 960), whatever view_size holds.
    rt_line(0, 0, 960, 0, black, RtLineMode::line);
    rt_line(0, 539, 960, 539, black, RtLineMode::line);
    // A black filled box from (0, 0) to (view width, 50).
    if (has_top_band()) rt_line(0, 0, view_size.width, band_bottom, black, RtLineMode::filled_box);
    draw_hud();
    draw_scene_overlay();
}

}  // namespace

void render_frame() {
    compose_world();
    rt_set_dest(main_screen);
    draw_screen();
    rt_display();
    rt_cls(0, rt_make_rgba(0, 0, 0, 0));
}
