/*
 * Puts a scene's background pictures into slots of the shared `layers` table and frees them
 * between scenes. Each load counts in SceneState.last_layer, and freeing slots 1..99 sets that
 * count back to 1.
 */
#include "render/layers.h"

#include "platform/rt_checked.h"
#include "platform/rt_image.h"
#include "platform/rt_image_load.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr const char* picture_folder = "./dezuzirar/";
constexpr std::int64_t last_freed_slot = 99;  // slot 100 is never visited

}  // namespace

std::string layer_picture_file(std::string_view name) { return picture_folder + rt_str_rtrim(name); }

void load_layer_image(float n, std::string& name, float x, float y, float depth, float scroll) {
    name = layer_picture_file(name);
    Layer& layer = rt_at(layers, rt_cint64(n));
    // Reloading a slot releases its old picture first; a slot left at 0 by freeing is not freed
    // again.
    if (layer.image < rt_no_image) rt_free_image(layer.image);
    // Stored untested: a failed load (-1) shows where the layer is drawn.
    layer.image = rt_load_image(name, rt_mode_software);
    layer.offset_x = rt_cint16(x);
    layer.offset_y = rt_cint16(y);
    layer.depth = rt_cint16(depth);
    layer.scroll_factor = scroll;
    layer.width = static_cast<std::int16_t>(rt_get_image_width(layer.image));
    layer.height = static_cast<std::int16_t>(rt_get_image_height(layer.image));
    // Counted once per call, so loading one slot twice counts twice.
    ++scene_state.last_layer;
}

void free_layer_images() {
    if (scene_state.last_layer == 0) return;
    // Slot 0, the composition canvas, is left alone.
    for (std::int64_t k = 1; k <= last_freed_slot; ++k) {
        Layer& layer = layers[static_cast<std::size_t>(k)];
        if (layer.image < rt_no_image) rt_free_image(layer.image);
        // 0 marks the slot empty, so the next load into it skips the free.
        layer.image = 0;
    }
    scene_state.last_layer = 1;
}
