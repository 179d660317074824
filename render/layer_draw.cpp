// draw_layer: the two ways a background picture follows the camera. Every
// intermediate value is a 32-bit float, as the layout was tuned with.
#include <cmath>

#include "platform/rt_checked.h"
#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "platform/rt_triangle.h"
#include "render/layers.h"
#include "shell/shared_state.h"

namespace {

std::int32_t pixel(float v) { return rt_cint32(v); }

// The picture's two ends meet the world's two ends; in between it slides
// linearly with the camera.
void draw_spread(const Layer& layer) {
    const float view_w = view_size.width;
    const float world_w = scene_state.world_width, world_h = scene_state.world_height;
    const float a = world_w - view_w;
    const float fx = layer.width / world_w, fy = layer.height / world_h;
    const float sx = fx * camera.right + (1.0f - fx) * view_w * (1.0f - camera.left / a);
    float sy = fy * camera.top;
    float sy2 = sy + camera.height;
    if (sy2 > layer.height) {
        sy2 = layer.height;
        sy = sy2 - camera.height;
    }
    // A world no wider than the view has no slide to divide by.
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(sy2)) return;
    rt_put_image(0, 0, pixel(camera.width - 1.0f), pixel(camera.height - 1.0f), layer.image, layers[0].image,
                 pixel(sx - (view_w - 1.0f)), pixel(sy), pixel(sx), pixel(sy2), false);
}

// A band moves with the camera at its factor and repeats sideways; its
// picture column offset_x always stays at world x offset_x.
void draw_band(const Layer& layer, float f) {
    const float world_h = scene_state.world_height;
    float dy = (f - 1.0f) * (world_h - camera.bottom);
    if (f < 1.0f) dy = f * std::fabs(dy);
    float sx1 = f * camera.left;
    const float sx2 = sx1 + camera.width - 1.0f;
    float sy1 = 0.0f, sy2 = layer.height;
    float t = layer.offset_y;
    float b = static_cast<float>(static_cast<std::int32_t>(layer.offset_y) + layer.height);
    if (!(camera.bottom > t && b > camera.top)) return;
    if (t < camera.top) {
        sy1 = camera.top - t;
        t = camera.top;
    }
    if (b > camera.bottom) {
        sy2 = camera.bottom - layer.offset_y;
        b = camera.bottom;
    }
    const float top = t - camera.top + dy, bottom = b - camera.top + dy;
    if (!(layer.offset_x < camera.right)) return;
    const float left = layer.offset_x - camera.left, right = camera.width - 1.0f;
    sx1 = layer.offset_x;
    const rt_image canvas = layers[0].image;
    rt_map_triangle(0, {sx1, sy1, sx2, sy1, sx2, sy2}, layer.image, {left, top, right, top, right, bottom}, canvas,
                    false);
    rt_map_triangle(0, {sx1, sy2, sx2, sy2, sx1, sy1}, layer.image, {left, bottom, right, bottom, left, top}, canvas,
                    false);
}

}  // namespace

void draw_layer(float n) {
    const Layer& layer = rt_at(layers, rt_cint64(n));
    if (layer.scroll_factor == layer_spread) {
        draw_spread(layer);
    } else if (layer.scroll_factor >= 0.0f) {
        draw_band(layer, layer.scroll_factor);
    }
}
