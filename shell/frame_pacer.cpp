#include "shell/frame_pacer.h"

#include "platform/rt_number.h"
#include "platform/rt_time.h"
#include "shell/shared_state.h"

namespace {

constexpr float stall_limit = 0.2f;
constexpr float slow_limit = 0.02f;
constexpr double stall_extra = 0.02;
constexpr float seconds_per_day = 86400.0f;
constexpr float fixed_step = 0.016f;

// The time of day T of this pass enters the continuous clock: midnights
// counted, stalls over 0.2 s (and backward steps) cut out with 0.02 s more.
// Readings within half a second after midnight never count as a previous
// reading, so a stall right after midnight stays in the clock.
void measure_clock(double t) {
    float t32 = static_cast<float>(t);
    float last32 = static_cast<float>(last_timer);
    // Wider than double so each difference is exact before its 32-bit rounding.
    long double t_wide = t;
    long double last_wide = last_timer;
    bool gap = false;
    if (rt_round(last_timer) != 0) {
        gap = static_cast<float>(t_wide - last_wide) > stall_limit ||
              (t32 < last32 && static_cast<float>(t_wide + 86400.0L - last_wide) > stall_limit);
    }
    if (gap) {
        if (t32 > last32) {
            clock_offset = clock_offset + ((t - last_timer) + stall_extra);
        } else {
            clock_offset = clock_offset + ((t + 86400.0 - last_timer) + stall_extra);
        }
    }
    if (t32 < last32) midnight_wraps = midnight_wraps + 1.0f;
    game_clock = t + static_cast<double>(midnight_wraps * seconds_per_day) - clock_offset;
    clock_now = game_clock;
    last_timer = t;
}

}  // namespace

void pace_frame() {
    clock_prev = clock_now;
    float pass = 0.0f;
    bool slow = false;
    do {
        pass = pass + 1.0f;
        measure_clock(rt_timer(0.001));
        step_dt = static_cast<float>(game_clock - clock_prev);
        if (pass == 1.0f && step_dt > slow_limit) slow = true;
        if (static_cast<float>(frame_period) > step_dt) rt_delay(frame_period - step_dt);
    } while (step_dt < static_cast<float>(frame_period));

    lag_count = slow ? lag_count + 1.0f : lag_count - 1.0f;
    if (lag_count <= 0.0f) {
        frame_period = 0.016;
        lag_count = 0.0f;
    } else if (lag_count >= 60.0f) {
        frame_period = 0.032;
        lag_count = 60.0f;
    }

    step_dt = fixed_step;
    game_clock = clock_prev + step_dt;
}
