#include "shell/assets.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/rt_display.h"
#include "platform/rt_draw.h"
#include "platform/rt_file.h"
#include "platform/rt_image.h"
#include "platform/rt_image_load.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"
#include "shell/sounds.h"
#include "shell/sprite_sheets.h"

namespace {

constexpr std::int32_t table_file_no = 1;
constexpr std::int32_t anim_file_no = 2;
constexpr std::int16_t anim_bar_total = 30;
constexpr std::int32_t bar_rows = 20;

// The table is the file's bytes as they stand: 101 packed little-endian
// records.
static_assert(sizeof(sprite_sheets) == 26'967);
static_assert(std::endian::native == std::endian::little);

void read_sheet_table() {
    rt_open(sheet_table_file, RtOpenMode::binary, table_file_no);
    rt_file_get(table_file_no, sprite_sheets.data(), sizeof(sprite_sheets));
    rt_close(table_file_no);
}

// The game's first presentation; the handle is used untested.
rt_image show_logo() {
    rt_image logo = rt_load_image(logo_file, rt_mode_software);
    rt_set_dest(0);
    rt_line(0, 0, view_size.width, view_size.height, rt_make_rgb(255, 255, 255), RtLineMode::filled_box);
    rt_put_image_at(0, 0, logo, 0);
    rt_display();
    loading_bar_shown = 0;
    return logo;
}

// Fields in the order set, animation, frame. A missing or short file fails
// on the first field it lacks; the fields after it would fail the same way,
// so reading stops there and they stay empty (one report, not one a field).
// The table is new and empty, so an empty field is simply not stored.
void read_anim_scripts() {
    rt_open(anim_file, RtOpenMode::input, anim_file_no);
    bool reading = true;
    std::string field;
    for (std::int64_t s = 0; s < anim_sets; ++s) {
        draw_loading_bar(static_cast<std::int16_t>(s + 1), anim_bar_total);
        for (std::int64_t a = 0; a < anim_per_set && reading; ++a) {
            for (std::int64_t f = 0; f < frames_per_anim && reading; ++f) {
                field.clear();
                reading = rt_file_input_string(anim_file_no, field);
                if (!field.empty()) set_anim_script(s, a, f, field);
            }
        }
    }
    rt_close(anim_file_no);
}

}  // namespace

void draw_loading_bar(std::int16_t done, std::int16_t total) {
    const std::int32_t w = view_size.width;
    const std::int32_t h = view_size.height;
    rt_set_dest(0);
    rt_line(0, h - bar_rows, w, h, color_black, RtLineMode::filled_box);
    const float part = static_cast<float>(done) / static_cast<float>(total) * static_cast<float>(w);
    const std::int32_t x = rt_cint32(rt_floor(part));
    rt_line(0, h - bar_rows, x, h, color_red, RtLineMode::filled_box);
    // The same strip again would show nothing new: each present copies the
    // whole screen, and most of the 132 steps would repeat the last one.
    const std::int32_t shown = std::clamp(x, 0, w - 1) + 1;
    if (shown == loading_bar_shown) return;
    loading_bar_shown = shown;
    rt_display();
}

void load_assets(std::vector<std::string> then) {
    read_sheet_table();
    rt_image logo = show_logo();
    read_anim_scripts();
    rt_free_image(logo);
    load_sheet_images(std::move(then));
    load_sounds();
}
