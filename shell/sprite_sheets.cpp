#include "shell/sprite_sheets.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/rt_image.h"
#include "platform/rt_image_load.h"
#include "platform/rt_number.h"
#include "shell/assets.h"
#include "shell/image_mode.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t sheet_bar_total = 60;

// The handles this run made. Entries the table file left alone hold a
// number of some earlier run, which must never reach rt_free_image.
std::array<rt_image, pool_slots> loaded_images{};

bool names_png(const SpriteSheet& sheet) {
    return rt_str_instr(rt_str_ucase(fixed_text_view(sheet.file_name)), "PNG") != 0;
}

// The picture lies beside the name the table gives, under "imf". The
// name is no longer than the field and ends in "imf", so it is also what
// the field holds, trimmed, once it is stored there.
std::string picture_file(const SpriteSheet& sheet) {
    std::string name = rt_str_rtrim(fixed_text_view(sheet.file_name));
    name.resize(name.size() - 3);
    name += "imf";
    return name;
}

void load_sheet(SpriteSheet& sheet) {
    set_fixed_text(sheet.file_name, picture_file(sheet));
    sheet.image = rt_load_image(rt_str_rtrim(fixed_text_view(sheet.file_name)), canvas_image_mode);
}

// The pictures the loop below loads, in its order, then the ones loaded
// next, so that they are decoded meanwhile.
std::vector<std::string> picture_files(std::vector<std::string> then) {
    std::vector<std::string> files;
    for (const SpriteSheet& sheet : sprite_sheets) {
        if (names_png(sheet)) files.push_back(picture_file(sheet));
    }
    files.insert(files.end(), std::make_move_iterator(then.begin()), std::make_move_iterator(then.end()));
    return files;
}

}  // namespace

void load_sheet_images(std::vector<std::string> then) {
    rt_preload_images(picture_files(std::move(then)));
    for (std::size_t n = 0; n < pool_slots; ++n) {
        SpriteSheet& sheet = sprite_sheets[n];
        const bool has_png = names_png(sheet);
        draw_loading_bar(static_cast<std::int16_t>(n), sheet_bar_total);
        if (!has_png) continue;
        load_sheet(sheet);
        loaded_images[n] = sheet.image;
    }
}

void free_sheet_images() {
    for (std::size_t n = 0; n < pool_slots; ++n) {
        const rt_image image = sprite_sheets[n].image;
        if (image != 0 && image < rt_no_image && image == loaded_images[n]) rt_free_image(image);
        loaded_images[n] = 0;
    }
}

void forget_sheet_images() { loaded_images = {}; }
