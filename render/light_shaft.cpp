#include "render/light_shaft.h"

#include <cstdint>

#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr float margin = 30.0f;
constexpr float ticks_per_turn = 300.0f;
constexpr float intensity_step = 0.01f;
constexpr float lowest_intensity = 1.7f, highest_intensity = 2.6f;

void tick_pulse() {
    const float clock = static_cast<float>(game_clock);
    if (clock == light_last_clock) return;
    light_ticks = light_ticks + 1.0f;
    light_last_clock = clock;
    if (light_ticks == ticks_per_turn) {
        light_rising = static_cast<float>(~rt_cint32(light_rising));
        light_ticks = 0.0f;
    }
    light_intensity = light_rising != 0.0f ? light_intensity + intensity_step : light_intensity - intensity_step;
    if (light_intensity < lowest_intensity) light_intensity = lowest_intensity;
    if (light_intensity > highest_intensity) light_intensity = highest_intensity;
}

std::int32_t row_alpha(std::int32_t j) {
    const double a = rt_round(light_intensity / 2.0f * static_cast<float>(j) / 2.0f);
    return a > 255.0 ? 255 : static_cast<std::int32_t>(a);
}

}  // namespace

void draw_light_shaft(float& x, float& w) {
    if (!(x - margin <= camera.right && x + w + margin >= camera.left)) return;
    tick_pulse();
    x = x - camera.left;
    const std::int32_t h = view_size.height;
    for (std::int32_t j = h; j >= 0; --j) {
        const float lean = static_cast<float>(j) / 7.0f;
        rt_line(rt_cint32(x + lean), h - j, rt_cint32(x + w + lean), h - j, rt_make_rgba(255, 255, 190, row_alpha(j)),
                RtLineMode::line);
    }
}
