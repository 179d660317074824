/*
 * Draws a pulsing band of light whose pulse lives in the global light_pulse. draw_light_shaft
 * first culls against the camera, then ticks the pulse once per game_clock value, then draws one
 * line per screen row, faded by row_alpha.
 */
#include "render/light_shaft.h"

#include <cstdint>

#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

LightPulse light_pulse{};

namespace {

constexpr float margin = 30.0f;
constexpr float ticks_per_turn = 300.0f;
constexpr float intensity_step = 0.01f;
constexpr float lowest_intensity = 1.7f, highest_intensity = 2.6f;

void tick_pulse() {
    const float clock = static_cast<float>(game_clock);
    LightPulse& p = light_pulse;
    // Repeated calls within one game_clock value leave the pulse unchanged.
    if (clock == p.last_clock) return;
    p.ticks = p.ticks + 1.0f;
    p.last_clock = clock;
    if (p.ticks == ticks_per_turn) {
        // Bitwise not flips the flag: -1 becomes 0 and 0 becomes -1.
        p.rising = static_cast<float>(~rt_cint32(p.rising));
        p.ticks = 0.0f;
    }
    p.intensity = p.rising != 0.0f ? p.intensity + intensity_step : p.intensity - intensity_step;
    if (p.intensity < lowest_intensity) p.intensity = lowest_intensity;
    if (p.intensity > highest_intensity) p.intensity = highest_intensity;
}

std::int32_t row_alpha(std::int32_t j) {
    // Alpha is intensity times j over 4. At intensity 2.0, j 100 gives 50, and j 520 gives 260,
    // clipped to 255.
    const double a = rt_round(light_pulse.intensity / 2.0f * static_cast<float>(j) / 2.0f);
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
