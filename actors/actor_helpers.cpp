/*
 * Small numeric helpers over actors and the shared camera, answering predicates as 1.0 or 0.0
 * floats rather than bools. The position code is a product of two digits, each read from its own
 * table of value bands by a first-match search.
 */
#include "actors/actor_helpers.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/rt_number.h"
#include "platform/rt_time.h"
#include "shell/shared_state.h"

namespace {

// Gives the outer bands an open end; with their exclusive bounds an infinite d matches no band and
// gives 0.
constexpr float unbounded = std::numeric_limits<float>::infinity();

// lo < d (or lo <= d) and d < hi (or d <= hi).
struct Band {
    float lo;
    bool lo_inclusive;
    float hi;
    bool hi_inclusive;
    float value;
    bool holds(float d) const {
        return (lo_inclusive ? lo <= d : lo < d) && (hi_inclusive ? d <= hi : d < hi);
    }
};

// The fractional gaps between the horizontal bands, and dy = -200, belong
// to no band.
constexpr std::array<Band, 7> horizontal_bands{{
    {400, false, unbounded, false, 4},
    {241, true, 400, true, 3},
    {81, true, 240, true, 2},
    {-80, true, 80, true, 1},
    {-240, true, -81, true, -2},
    {-400, true, -241, true, -3},
    {-unbounded, false, -400, false, -4},
}};

// Worked example: dx = -300 lands in -400..-241 and gives -3, dy = 150 lands in (0, 200] and gives
// 1000, so the code is -3000.
constexpr std::array<Band, 5> vertical_bands{{
    {200, false, unbounded, false, 10000},
    {0, false, 200, true, 1000},
    {0, true, 0, true, 100},
    {-200, false, 0, false, 10},
    {-unbounded, false, -200, false, 1},
}};

// The bands of each table are disjoint, so their order does not change the result; a NaN d fails
// every comparison and gives 0.
template <std::size_t N>
float band_value(const std::array<Band, N>& bands, float d) {
    for (const Band& band : bands) {
        if (band.holds(d)) return band.value;
    }
    return 0.0f;
}

}  // namespace

float relative_position_code(float x1, float y1, float x2, float y2) {
    float dx = x1 - x2;
    float dy = y1 - y2;
    return band_value(horizontal_bands, dx) * band_value(vertical_bands, dy);
}

float is_multiple(float a, float b) {
    // Tested before b, so 0 / 0 counts as a multiple. Examples: (8, 4) gives q = 2 and 1; (6, 4)
    // gives q = 1.5 and 0.
    if (a == 0.0f) return 1.0f;
    if (b == 0.0f) return 0.0f;
    float q = a / b;
    return q == std::floor(q) ? 1.0f : 0.0f;
}

void set_actor_velocity(Actor& actor, float& vx, float vy) {
    if (actor.facing == Facing::left) vx = -vx;
    if (vy < 0.0f) actor.ground_counter = 0;
    actor.vx = vx;
    actor.vy = vy;
}

float is_actor_in_view(const Actor& actor) {
    float x = static_cast<float>(actor.x);
    float y = static_cast<float>(actor.y);
    bool inside = camera.left < x && x < camera.right && camera.top < y && y < camera.bottom;
    return inside ? 1.0f : 0.0f;
}

void step_toward(double& value, double target, double step) {
    if (value > target) {
        // With value 4, target 5 and step 3 the calls give 7, then 4, then 7.
        value = value - step;
    } else {
        value = value + step;
    }
}

float pick_from_list(std::string_view list) {
    rt_randomize(rt_timer());
    std::array<float, 10> entries{};
    std::size_t count = 0;
    std::size_t start = 0;
    // Only text followed by a comma forms an entry: "2,4" yields the single entry 2, and text
    // after the last comma is ignored.
    for (std::size_t comma = list.find(','); comma != std::string_view::npos && count < entries.size();
         comma = list.find(',', start)) {
        // Each entry goes through rt_cint16, so the stored value is a whole number even when the
        // text has a fraction.
        entries[count++] = rt_cint16(rt_val(list.substr(start, comma - start)));
        start = comma + 1;
    }
    if (count == 0) return 0.0f;
    // rt_rnd() * count stays below count in single precision for 1..10.
    auto k = static_cast<std::size_t>(std::floor(rt_rnd() * static_cast<float>(count)));
    return entries[k];
}
