// The waypoint flyer: flies from point to point of the visible view, the
// points following the view as it scrolls. Variants 1..8 circle the view's
// corners for ever, each from another corner (1..4 with a diagonal cut of
// their own); 9..13 spiral inward for ten laps, then climb out above the
// view and leave. Legs are counted by time, not by arrival.
#include <array>
#include <cmath>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t last_flying_state = 7;
constexpr std::int16_t last_corner_variant = 8;
constexpr std::int16_t corner_leg_steps = 120;
constexpr std::int16_t spiral_leg_steps = 60;
constexpr std::int16_t anim_sets_apart = 3;  // climb, descend, sideways: 1..3 and 4..6
constexpr int lap_end_waypoint = 13;
constexpr float spiral_laps = 10;
constexpr double close_enough = 6;
constexpr double sideways_step = 9;  // pixels per logic step
constexpr double vertical_step = 5;

enum class Travel { none, sideways, climbing, descending };

struct Point {
    float x;
    float y;
};

enum Corner : std::size_t { top_left, bottom_left, bottom_right, top_right };

Point corner(Corner c) {
    switch (c) {
    case top_left: return {camera.left + 100.0f, camera.top + 150.0f};
    case bottom_left: return {camera.left + 100.0f, camera.bottom - 50.0f};
    case bottom_right: return {camera.right - 100.0f, camera.bottom - 50.0f};
    case top_right: return {camera.right - 100.0f, camera.top + 150.0f};
    }
    return {};
}

// Waypoints 1..8 go round the corners twice; in the fifth leg of their
// route variants 1..4 cut across to another corner instead.
constexpr std::array<Corner, 8> corner_route{top_left,  bottom_left, bottom_right, top_right,
                                             top_left,  bottom_left, bottom_right, top_right};
constexpr std::array<Corner, 4> diagonal_cut{bottom_left, bottom_right, top_right, top_left};
constexpr std::int16_t cut_phase = 4;

// Waypoints 9..12 of lap k, each lap 25 px further inside.
Point spiral_point(int w, float k) {
    const float inward = 25.0f * k;
    const float next_inward = 25.0f * (k + 1.0f);
    switch (w) {
    case 9: return {camera.left + 50.0f + inward, camera.top + 100.0f + inward};
    case 10: return {camera.left + 50.0f + next_inward, camera.bottom - 25.0f - next_inward};
    case 11: return {camera.right - 50.0f - next_inward, camera.bottom - 25.0f - next_inward};
    default: return {camera.right - 50.0f - next_inward, camera.top + 100.0f + next_inward};
    }
}

void set_target(Actor& a, Point p) {
    a.scratch1 = p.x;
    a.scratch2 = p.y;
}

void end_leg(Actor& a, std::int16_t variant) {
    a.phase = static_cast<std::int16_t>(a.phase + 1);
    a.phase_timer = 0;
    const auto swapped = a.anim <= anim_sets_apart ? a.anim + anim_sets_apart : a.anim - anim_sets_apart;
    set_actor_anim(a, static_cast<float>(swapped));
    if (a.phase + variant > last_corner_variant && variant <= last_corner_variant) {
        a.phase = static_cast<std::int16_t>(1 - variant);
    }
}

// Counts a lap in every step spent at waypoint 13; after the tenth the
// flyer heads above the view. Returns false once it has left the world.
bool end_lap(Actor& a) {
    a.scratch3 = a.scratch3 + 1.0f;
    if (a.scratch3 < spiral_laps) {
        a.phase = 0;
        return true;
    }
    set_target(a, {camera.right - 480.0f, camera.top - 200.0f});
    if (a.y < camera.top - 100.0f) {
        a.kind = ActorKind::free;
        return false;
    }
    return true;
}

// The target of this step, from the view of this step. Any other index
// keeps the target held.
bool aim(Actor& a, std::int16_t variant) {
    const int w = variant + a.phase;
    if (a.phase == cut_phase && variant >= 1 && variant <= 4) {
        set_target(a, corner(diagonal_cut[static_cast<std::size_t>(variant - 1)]));
    } else if (w >= 1 && w <= last_corner_variant) {
        set_target(a, corner(corner_route[static_cast<std::size_t>(w - 1)]));
    } else if (w > last_corner_variant && w < lap_end_waypoint) {
        set_target(a, spiral_point(w, a.scratch3));
    } else if (w == lap_end_waypoint) {
        return end_lap(a);
    }
    return true;
}

// Full steps, even past the target; an axis within 6 px is left alone.
Travel move_toward_target(Actor& a) {
    Travel travel = Travel::none;
    if (std::fabs(a.x - a.scratch1) > close_enough) {
        step_toward(a.x, a.scratch1, sideways_step);
        travel = Travel::sideways;
    }
    if (std::fabs(a.y - a.scratch2) > close_enough) {
        step_toward(a.y, a.scratch2, vertical_step);
        if (travel == Travel::none) travel = a.y > a.scratch2 ? Travel::climbing : Travel::descending;
    }
    return travel;
}

void show_anim_unless(Actor& a, std::int16_t anim) {
    if (a.anim != anim) set_actor_anim(a, anim);
}

// Within the set playing: 1/4 climbing, 2/5 descending, 3/6 sideways. The
// sideways pose 3 is kept while climbing or descending; 6 is not.
void show_travel(Actor& a, Travel travel) {
    const std::int16_t playing = a.anim;
    const bool first_set = playing < anim_sets_apart;
    const bool second_set = playing > anim_sets_apart;
    switch (travel) {
    case Travel::none:
        show_anim_unless(a, 1);
        a.facing = a.x > camera.left + 480.0f ? Facing::left : Facing::right;
        break;
    case Travel::sideways:
        if (first_set || second_set) show_anim_unless(a, first_set ? 3 : 6);
        break;
    case Travel::climbing:
        if (first_set || second_set) show_anim_unless(a, first_set ? 1 : 4);
        break;
    case Travel::descending:
        if (first_set || second_set) show_anim_unless(a, first_set ? 2 : 5);
        break;
    }
}

}  // namespace

void waypoint_flyer_case(Actor& a) {
    if (a.state > last_flying_state) return;
    const std::int16_t variant = step_variant;
    const std::int16_t leg = variant > last_corner_variant ? spiral_leg_steps : corner_leg_steps;
    if (a.phase_timer == leg) end_leg(a, variant);
    if (!aim(a, variant)) return;
    show_travel(a, move_toward_target(a));
}
