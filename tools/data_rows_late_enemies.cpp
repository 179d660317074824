// The waypoint flyer (set 19), the waypoint attacker (22), the projectile
// catcher (23), the timed attacker (24), the two block patrollers (25, 26)
// and the band attacker (27): every animation their behaviours, the actor
// commands and the combat start on them, with hurt boxes of their sizes and
// attack boxes on the striking frames; and the shots the catcher throws
// back (set 3).
//
// Flyers and hovering attackers float (state 4: no gravity, and the guarded
// commands still take them); walkers are ready (1) and busy (2) while they
// strike. Defeats and deaths are the common enemy rows (data_defeat_rows.h),
// except the waypoint attacker's third look, whose defeat must be able to
// fall below the view.
#include <string>
#include <vector>

#include "tools/data_anim_rows.h"
#include "tools/data_defeat_rows.h"
#include "tools/data_looks.h"

namespace {

using P = LookPose;

constexpr std::int16_t state_ready = 1;
constexpr std::int16_t state_busy = 2;
constexpr std::int16_t state_floating = 4;
constexpr std::int16_t state_immune = 9;

// Commands live as long as the table; the rows keep pointers into them.
struct LateCast {
    std::int16_t set;
    std::string hurt;  // c2 over the actor's box
};

std::string hurt_box(int width, int height) {
    return "c2 xa" + std::to_string(-width / 2) + " ya" + std::to_string(-height) + " xb" + std::to_string(width / 2) +
           " yb0";
}

const LateCast& cast(std::int16_t set) {
    static const std::vector<LateCast> casts{
        {19, hurt_box(60, 140)}, {22, hurt_box(90, 150)}, {23, hurt_box(120, 140)}, {24, hurt_box(20, 140)},
        {25, hurt_box(200, 200)}, {26, hurt_box(200, 200)}, {27, hurt_box(60, 100)},
    };
    for (const LateCast& c : casts) {
        if (c.set == set) return c;
    }
    return casts.front();
}

AnimRow row(std::int16_t set, std::int16_t anim, std::int16_t state, std::vector<Frame> frames, End end,
            std::int16_t link = 0) {
    return {set, anim, state, Rig::body, set, std::move(frames), end, link, cast(set).hurt.c_str()};
}

AnimRow idle(std::int16_t set, std::int16_t anim, std::int16_t state) {
    return row(set, anim, state, {{P::stand, 0.5}, {P::breathe, 0.5}}, End::loop);
}

// The walk's impulse is forward: the frame start mirrors it for a
// left-facing actor.
AnimRow walk(std::int16_t set, std::int16_t anim, const char* impulse) {
    return row(set, anim, state_ready,
               {{P::stride_a, 0.15, 0, 0, impulse}, {P::stand, 0.15, 0, 0, impulse},
                {P::stride_b, 0.15, 0, 0, impulse}, {P::stand, 0.15, 0, 0, impulse}},
               End::loop);
}

// A wind-up frame, the striking frame with its attack box, a recovery.
AnimRow strike(std::int16_t set, std::int16_t anim, std::int16_t state, const char* hit, std::int16_t back_to) {
    return row(set, anim, state, {{P::breathe, 0.2}, {P::action, 0.2, 0, 0, hit}, {P::stand, 0.15}}, End::link,
               back_to);
}

// Climbing, descending and sideways poses (1..3); the second set (4..6)
// flies the same way with its claws out.
void add_waypoint_flyer_rows(std::vector<AnimRow>& rows) {
    constexpr std::int16_t set = 19;
    constexpr const char* claws = "c3 xa-30 ya-60 xb40 yb0";
    const std::int16_t poses[3][2] = {{P::air, P::breathe}, {P::stand, P::air}, {P::stride_a, P::stride_b}};
    for (std::int16_t k = 0; k < 3; ++k) {
        rows.push_back(row(set, static_cast<std::int16_t>(1 + k), state_floating,
                           {{poses[k][0], 0.2}, {poses[k][1], 0.2}}, End::loop));
        rows.push_back(row(set, static_cast<std::int16_t>(4 + k), state_floating,
                           {{poses[k][0], 0.2, 0, 0, claws}, {P::action, 0.2, 0, 0, claws}}, End::loop));
    }
    add_defeat_rows(rows, set, 7, 8);
}

// Three looks, each an idle, an attack, a defeat; looks 1 and 3 share
// death 4. Each hovers where its behaviour puts it. The third look's
// defeat is out of reach (immune) and falls: the behaviour drops it 200 px
// below the view, and one that lands on a floor instead dies after a while.
void add_waypoint_attacker_rows(std::vector<AnimRow>& rows) {
    constexpr std::int16_t set = 22;
    rows.push_back(idle(set, 1, state_floating));
    rows.push_back(strike(set, 2, state_floating, "c3 xa0 ya-120 xb110 yb-40", 1));
    add_defeat_rows(rows, set, 3, 4);
    rows.push_back(idle(set, 5, state_floating));
    rows.push_back(strike(set, 6, state_floating, "c3 xa-60 ya-40 xb60 yb60", 5));
    add_defeat_rows(rows, set, 7, 8);
    rows.push_back(idle(set, 9, state_floating));
    rows.push_back(strike(set, 10, state_floating, "c3 xa-150 ya-90 xb150 yb-30", 9));
    rows.push_back({set, 11, state_immune, Rig::body, set,
                    {{P::hurt, 0.3, 0, 0, "c1 xa0 ya-100 xb0 yb0"}, {P::hurt, defeat_lying_seconds}}, End::link, 4});
}

// The catch happens from the stance's second frame on; the flight floats
// until the movement step sets the catcher down; the jump of the leaving
// catcher throws it up and the airborne pose holds until a block.
void add_projectile_catcher_rows(std::vector<AnimRow>& rows) {
    constexpr std::int16_t set = 23;
    rows.push_back(idle(set, 1, state_ready));
    rows.push_back(walk(set, 2, "c1 xa150 ya0 xb0 yb0"));
    rows.push_back(strike(set, 3, state_busy, "c3 xa20 ya-100 xb110 yb-20", 1));
    rows.push_back(row(set, 4, state_busy, {{P::breathe, 0.3}, {P::action, 0.3}}, End::link, 1));
    rows.push_back(strike(set, 5, state_busy, "c3 xa20 ya-70 xb140 yb0", 1));
    rows.push_back(strike(set, 6, state_busy, "c3 xa0 ya-200 xb120 yb-110", 1));
    rows.push_back(row(set, 7, state_floating, {{P::air, 0.2}, {P::breathe, 0.2}}, End::loop));
    rows.push_back(row(set, 8, state_busy, {{P::action, 0.1}, {P::action, 0.6}}, End::link, 1));
    rows.push_back(strike(set, 9, state_busy, "c3 xa-140 ya-90 xb140 yb0", 1));
    rows.push_back(row(set, 10, state_ready, {{P::stand, 0.2}}, End::link, 1));
    rows.push_back(row(set, 11, state_ready, {{P::air, 0.1, 0, 0, "c1 xa0 ya-200 xb0 yb0"}}, End::link, 12));
    rows.push_back(row(set, 12, state_ready, {{P::air, 0.3}}, End::loop));
    add_defeat_rows(rows, set, 14, 15);
}

// A shot the catcher caught flies back as an enemy shot (a character of
// kind 3) of the projectile's animation + 1; the plain and spinning orbs
// (2, 8), the big orb (16), the lob's burst (18) and the impacts (6, 12)
// are the stage cast's already. The rest: a returned shot that pulses, in
// reach of the player's hurt box.
void add_caught_shot_rows(std::vector<AnimRow>& rows) {
    constexpr std::int16_t set_shot = 3;
    for (std::int16_t anim : {4, 9, 14, 20, 22, 24, 26}) {
        rows.push_back({set_shot, anim, state_floating, Rig::body, set_shot,
                        {{P::stand, 0.06, 0, 0, "", 0, 0.2}, {P::breathe, 0.06, 0, 0, "", 0, 0.4}}, End::loop, 0,
                        "c3 xa-10 ya-18 xb10 yb2"});
    }
}

void add_timed_patrol_band_rows(std::vector<AnimRow>& rows) {
    constexpr std::int16_t timed = 24;
    rows.push_back(idle(timed, 1, state_ready));
    rows.push_back(walk(timed, 2, "c1 xa120 ya0 xb0 yb0"));
    rows.push_back(strike(timed, 3, state_busy, "c3 xa0 ya-100 xb70 yb-40", 1));
    rows.push_back(strike(timed, 4, state_busy, "c3 xa-20 ya-200 xb50 yb-120", 1));
    add_defeat_rows(rows, timed, 6, 7);
    for (std::int16_t patroller : {25, 26}) {
        rows.push_back(idle(patroller, 1, state_ready));
        rows.push_back(walk(patroller, 2, "c1 xa100 ya0 xb0 yb0"));
        rows.push_back(strike(patroller, 3, state_busy, "c3 xa40 ya-160 xb170 yb0", 1));
        add_defeat_rows(rows, patroller, 4, 5);
    }
    constexpr std::int16_t band = 27;
    rows.push_back(idle(band, 1, state_ready));
    rows.push_back(strike(band, 2, state_busy, "c3 xa0 ya-80 xb90 yb-20", 1));
    rows.push_back(strike(band, 3, state_busy, "c3 xa0 ya-90 xb300 yb-60", 1));
    add_defeat_rows(rows, band, 4, 5);
}

}  // namespace

void add_late_enemy_rows(std::vector<AnimRow>& rows) {
    add_waypoint_flyer_rows(rows);
    add_waypoint_attacker_rows(rows);
    add_projectile_catcher_rows(rows);
    add_caught_shot_rows(rows);
    add_timed_patrol_band_rows(rows);
}
