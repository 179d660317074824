/*
 * Draws the head-up display in screen pixels on the current destination. The arms-menu picture
 * shows two arm icons enlarged to 200x200 and an owned count out of 25. While hud_on is -1 in play
 * mode, the in-stage display shows two 50x50 icons, hit-point blocks, spare-life ticks and the bar
 * of the character hit last. The two tests are independent, so both parts can draw in one call.
 * The lives clamp and the hit-point floor write into shared records, so they last beyond the
 * frame.
 */
#include "render/hud.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/rt_checked.h"
#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "platform/rt_text.h"
#include "scenes/scene_id.h"
#include "scenes/scene_state.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int32_t icon_size = 50;
constexpr std::int16_t max_lives = 50;
constexpr std::int16_t last_wide_tick_lives = 26;
constexpr std::int32_t bar_left = 600, bar_right = 900, bar_top = 5, bar_bottom = 15;
constexpr float bar_length = 300.0f;

// Icon n of the sheet onto the destination rectangle, scaled to fit.
void put_arm_icon(std::int32_t type, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // Icons sit side by side in a strip 50 pixels high: type 1 takes x 0..49 and type 3 takes x
    // 100..149.
    const std::int32_t sx = (type - 1) * icon_size;
    rt_put_image(x1, y1, x2, y2, game_record.arm_icons, 0, sx, 0, sx + icon_size - 1, icon_size - 1, false);
}

void draw_arms_menu_picture() {
    put_arm_icon(game_record.arm2_type, 160, 150, 359, 349);
    put_arm_icon(game_record.arm3_type, 600, 150, 799, 349);
    rt_color(rt_make_rgb(120, 140, 210));
    const std::int16_t owned = scene_state.script_var1;
    // The count starts 10 pixels further left at two digits, so 12 prints "12/25" at x 370.
    rt_print_string(owned <= 9 ? 380 : 370, 160, rt_str(owned) + "/25");
}

struct Stripe {
    std::int32_t bottom;
    std::uint8_t red_green;  // blue is 240 in every stripe
};

// Drawn in this order, each covering the top of the one before.
constexpr std::array<Stripe, 4> hp_stripes{{{20, 160}, {16, 120}, {12, 80}, {8, 40}}};

void draw_player_hp() {
    const std::int16_t hp = characters[1].hp;
    // Block k spans x 63k+10..63k+63, 54 wide with 9-pixel gaps; hp 3 fills 10..63, 73..126 and
    // 136..189. The four stripes shade each block from darkest blue at the top to lightest at the
    // bottom.
    for (std::int32_t k = 0; k <= hp - 1; ++k) {
        for (const Stripe& s : hp_stripes) {
            rt_line(63 * k + 10, 5, 63 * k + 63, s.bottom, rt_make_rgb(s.red_green, s.red_green, 240),
                    RtLineMode::filled_box);
        }
    }
}

void draw_spare_lives() {
    // Ticks count lives minus one, so one life shows none.
    if (game_record.lives <= 1) return;
    // The clamp reaches the settings file through start_lives.
    if (game_record.lives > max_lives) {
        game_record.lives = max_lives;
        game_record.start_lives = max_lives;
    }
    const rt_color32 tick = rt_make_rgb(240, 240, 180);
    // Up to 26 lives the ticks are 6 wide on a 7-pixel pitch, and 25 ticks end at x 183. Beyond
    // that they are 3 wide on a 4-pixel pitch, and the 49 ticks of 50 lives end at x 198.
    const bool wide = game_record.lives <= last_wide_tick_lives;
    for (std::int32_t k = 0; k <= game_record.lives - 2; ++k) {
        if (wide) {
            rt_line(7 * k + 10, 25, 7 * k + 15, 35, tick, RtLineMode::filled_box);
        } else {
            rt_line(4 * k + 4, 25, 4 * k + 6, 35, tick, RtLineMode::filled_box);
        }
    }
}

// Any character the player's side hit last, until another hit; a later
// character in the same slot keeps the bar.
void draw_last_hit_bar() {
    const std::int64_t t = rt_cint64(last_hit_character);
    if (t == 0) return;
    Actor& target = rt_at(characters, t);
    // A slot with kind 0 or below, or a max_hp of 0, draws nothing, which also keeps the division
    // below off zero.
    if (target.kind <= 0 || target.max_hp <= 0) return;
    if (target.hp < 0) target.hp = 0;
    // The fill is the hp share of 300 pixels: 30 of 120 hp gives 75, white from x 600 to 675. The
    // blue outline always spans the full 600..900.
    float w = static_cast<float>(static_cast<double>(target.hp) / target.max_hp * bar_length);
    if (w < 0.0f) w = 0.0f;
    rt_line(bar_left, bar_top, rt_cint32(static_cast<float>(bar_left) + w), bar_bottom, rt_make_rgb(255, 255, 255),
            RtLineMode::filled_box);
    rt_line(bar_left, bar_top, bar_right, bar_bottom, rt_make_rgb(130, 130, 255), RtLineMode::box);
}

void draw_in_stage_display() {
    put_arm_icon(game_record.arm2_type, 200, 0, 249, 49);
    put_arm_icon(game_record.arm3_type, 260, 0, 309, 49);
    if (characters[1].hp > 0) draw_player_hp();
    draw_spare_lives();
    draw_last_hit_bar();
}

}  // namespace

void draw_hud() {
    if (scene_state.scene_id == SceneId::arms_menu) draw_arms_menu_picture();
    if (hud_on == -1.0f && scene_state.input_mode == GameMode::play) draw_in_stage_display();
}
