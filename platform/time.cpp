// Time of day, delays and waits, all on the backend's millisecond clock.
#include <cmath>

#include "backend.h"
#include "rt_number.h"
#include "rt_time.h"

namespace {

constexpr std::int64_t day_ms = 86'400'000;

// Whole seconds-per-accuracy counts (1000 for 0.001) keep readings exact
// decimal fractions: q / 1000 rather than q * 0.001.
double round_to_accuracy(std::int64_t ms, double accuracy) {
    double per_second = 1.0 / accuracy;
    double whole = rt_round(per_second);
    if (whole >= 1 && std::fabs(per_second - whole) <= whole * 1e-9) {
        double steps = rt_round(static_cast<double>(ms) * whole / 1000.0);
        return steps / whole;
    }
    return rt_round(static_cast<double>(ms) / 1000.0 / accuracy) * accuracy;
}

}  // namespace

double rt_timer(double accuracy) {
    std::int64_t ms = backend_clock_ms();
    if (!(accuracy > 0)) return static_cast<double>(ms) / 1000.0;
    double t = round_to_accuracy(ms, accuracy);
    // Rounding up in the last moments of the day reads as midnight.
    return t >= 86400.0 ? t - 86400.0 : t;
}

double rt_timer() {
    // 18.2 ticks a second, counted exactly: ticks = floor(ms * 182 / 10000).
    std::int64_t ticks = backend_clock_ms() * 182 / 10'000;
    return static_cast<double>(ticks) / 18.2;
}

void rt_delay(double seconds) {
    double remaining_ms = seconds * 1000.0;
    while (remaining_ms >= 10.0) {
        backend_sleep_ms(9);
        remaining_ms -= 9.0;
    }
    double rest = rt_round(remaining_ms);
    backend_sleep_ms(rest >= 1.0 ? static_cast<std::int32_t>(rest) : 1);
}

void rt_sleep(std::int32_t seconds) {
    constexpr std::int32_t slice_ms = 10;
    std::int64_t start = backend_clock_ms();
    std::int64_t limit = static_cast<std::int64_t>(seconds) * 1000;
    while (!backend_key_pressed()) {
        if (seconds > 0) {
            std::int64_t waited = (backend_clock_ms() - start + day_ms) % day_ms;
            if (waited >= limit) return;
        }
        backend_sleep_ms(slice_ms);
    }
}
