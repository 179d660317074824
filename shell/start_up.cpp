/*
 * Prepares the game once at program start and ends with the title scene loaded. start_up runs the
 * local steps in a fixed order. Colours go first. Next the active lists, box lists and animation
 * table are emptied. Then come the view size and physics values, then the fonts, screen image and
 * arm icons. The title scene's pictures, the frame clocks, the canvas layer, the settings and the
 * title scene follow, with mouse, print and display modes set last. view_size must be filled
 * before open_screen_and_fonts, because main_screen is created from its width, height and depth.
 */
#include <string>

#include "platform/rt_display.h"
#include "platform/rt_image.h"
#include "platform/rt_image_load.h"
#include "platform/rt_text.h"
#include "scenes/load_scene.h"
#include "scenes/scene_id.h"
#include "shell/assets.h"
#include "shell/frame_pacer.h"
#include "shell/image_mode.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "shell/shared_state.h"

namespace {

constexpr const char* game_title = "DEZUZI RAR";
constexpr const char* font_file = "dezuzirar/f.ttf";
constexpr const char* arm_icon_file = "dezuzirar/arms3.imf";

void set_constants() {
    sprite_zoom = 1.0;
    color_black = rt_make_rgba32(0, 0, 0, 255);
    color_blue = rt_make_rgba32(0, 0, 255, 255);
    color_red = rt_make_rgba32(255, 0, 0, 255);
    color_white = rt_make_rgba32(255, 255, 255, 255);
    color_yellow = rt_make_rgba32(255, 255, 0, 255);
}

void create_tables() {
    active_blocks.fill(0.0f);
    active_characters.fill(0.0f);
    active_projectiles.fill(0.0f);
    active_simple_objects.fill(0.0f);
    // Two entries: entry 0, which stays zero, and room for one box.
    hurt_boxes.assign(2, Box{});
    attack_boxes.assign(2, Box{});
    // Drops every frame script set so far, leaving 31 × 101 empty animations.
    anim_scripts = AnimScriptTable{};
}

void set_view_and_physics() {
    view_size.width = 960;
    view_size.height = 540;
    view_size.bits_per_pixel = 32;
    // A depth of 32 gives 4 bytes per pixel; any other depth would give 1.
    view_size.bytes_per_pixel = view_size.bits_per_pixel == 32 ? 4 : 1;
    gravity = 2000.0f;
    ground_friction = 0.6f;
    frame_period = 0.016;
}

// Handles are stored untested: a failed font shows as error 258 when it is
// selected, a missing icon sheet where the head-up display draws from it.
void open_screen_and_fonts() {
    game_record.font_large = rt_load_font(font_file, 50, "BOLD");
    game_record.font_small = rt_load_font(font_file, 24, "BOLD");
    main_screen = rt_new_image(view_size.width, view_size.height, view_size.bits_per_pixel);
    game_record.arm_icons = rt_load_image(arm_icon_file, rt_mode_software);
    game_record.icon_width = 50;
    game_record.icon_height = 50;
    // main_screen must exist before it is made the screen and the drawing destination.
    rt_screen(main_screen);
    rt_set_font(game_record.font_large);
    rt_set_dest(main_screen);
}

// Literal sizes, not view_size; the blank image itself is not used again,
// so its 2 MB go back at once.
void create_canvas() {
    rt_image blank = rt_new_image(960, 540, rt_mode_software);
    layers[0].image = rt_copy_image(blank, canvas_image_mode);
    rt_free_image(blank);
}

}  // namespace

// The assets loaded here are the title scene's pictures. pace_frame runs before create_canvas so
// that the clocks are already primed when load_settings and load_scene run.
void start_up() {
    rt_set_title(game_title);
    set_constants();
    create_tables();
    set_view_and_physics();
    open_screen_and_fonts();
    load_assets(scene_pictures(SceneId::title));
    pace_frame();  // primes the clocks
    create_canvas();
    hud_on = -1.0f;
    load_settings();
    load_scene(SceneId::title);
    rt_mouse_hide();
    rt_set_print_mode(RtPrintMode::keep_background, main_screen);
    rt_set_display_order(RtDisplayOrder::hardware_then_software);
}
