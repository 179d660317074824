// Stand-in animations of the dodgers (set 11), sine flyers (12), swoopers
// (13), standing attackers (14), closing attackers (15), pacers (16), waking
// walkers (17), combo attackers (18) and evaders (21): every animation their
// behaviour starts, directly or through an actor command, plus the defeat
// and death the kind table names and the first animation each is best
// created with (closing attacker 1 rising, waking walker 1 or 8 asleep).
//
// Conventions: ground fighters idle and walk in state 1 and attack in state
// 2, so a turn-and-attack command never restarts a running attack; flyers
// hover in state 4 and attack in state 6 (no gravity either way). Defeats
// and deaths are the common enemy ones (data_defeat_rows.h) but for the
// swooper's flapping look and the pacer, which write their own.
#include <vector>

#include "tools/data_anim_rows.h"
#include "tools/data_defeat_rows.h"
#include "tools/data_looks.h"

namespace {

using P = LookPose;

constexpr std::int16_t state_ready = 1;
constexpr std::int16_t state_busy = 2;
constexpr std::int16_t state_floating = 4;
constexpr std::int16_t state_floating_busy = 6;
constexpr std::int16_t state_knocked_down = 8;
constexpr std::int16_t state_immune = 9;

// Adds the rows of one sprite set; every frame carries the set's hurt box.
struct SetRows {
    std::vector<AnimRow>& rows;
    std::int16_t set;
    const char* hurt_box;

    void add(std::int16_t anim, std::int16_t state, std::vector<Frame> frames, End end, std::int16_t link = 0) const {
        rows.push_back({set, anim, state, Rig::body, set, std::move(frames), end, link, hurt_box});
    }
    void idle(std::int16_t anim, std::int16_t state = state_ready) const {
        add(anim, state, {{P::stand, 0.4}, {P::breathe, 0.4}}, End::loop);
    }
    // Strides that each push forward, looping while walking is wanted or
    // handing back to `link` after one cycle.
    void walk(std::int16_t anim, const char* push, End end, std::int16_t link = 0) const {
        add(anim, state_ready, {{P::stride_a, 0.12, 0, 0, push}, {P::stand, 0.12, 0, 0, push},
                                {P::stride_b, 0.12, 0, 0, push}, {P::stand, 0.12, 0, 0, push}},
            end, link);
    }
    // Wind-up, the strike (the attack box, with an optional push), recovery.
    void attack(std::int16_t anim, std::int16_t back_to, const char* strike, std::int16_t state = state_busy) const {
        add(anim, state, {{P::breathe, 0.15}, {P::action, 0.1, 0, 0, strike}, {P::action, 0.1, 0, 0, strike},
                          {P::stand, 0.2}},
            End::link, back_to);
    }
    void defeat_and_death(std::int16_t defeat, std::int16_t death) const { add_defeat_rows(rows, set, defeat, death); }
};

// Dodger: the base look (idle 1, attack 2) and the walking look (idle 5,
// attacks 6..8, walk 9), both hopping back from a shot (12) into the
// walking look's idle.
void add_dodger(std::vector<AnimRow>& rows) {
    const SetRows s{rows, 11, "c2 xa-36 ya-76 xb36 yb0"};
    s.idle(1);
    s.attack(2, 1, "c1 xa250 ya0 xb0 yb0 c3 xa0 ya-60 xb60 yb-10");
    s.defeat_and_death(3, 4);
    s.idle(5);
    s.attack(6, 5, "c3 xa0 ya-40 xb70 yb0");                              // low swipe
    s.attack(7, 5, "c1 xa200 ya40 xb0 yb0 c3 xa-20 ya-30 xb60 yb20");     // dive onto a lower player
    s.attack(8, 5, "c1 xa300 ya0 xb0 yb0 c3 xa0 ya-70 xb60 yb-10");       // charge at the same height
    s.walk(9, "c1 xa120 ya0 xb0 yb0", End::link, 5);
    s.defeat_and_death(10, 11);
    s.add(12, state_busy, {{P::air, 0.12, 0, 0, "c1 xa-250 ya-120 xb0 yb0"}, {P::air, 0.2}, {P::stand, 0.1}},
          End::link, 5);
}

// Sine flyer: hovers, and from its station sends a beam straight down.
// Beaten, it falls through the floors; lying that long, it is far below
// the view when its death starts, and bursts at once.
void add_sine_flyer(std::vector<AnimRow>& rows) {
    const SetRows s{rows, 12, "c2 xa-65 ya-95 xb65 yb0"};
    s.idle(1, state_floating);
    s.attack(2, 1, "c3 xa-15 ya-10 xb15 yb320", state_floating_busy);
    s.defeat_and_death(3, 4);
}

// Swooper: the flapping look (idle 1, peck 2) and the zone guard's look
// (idle 4, a ten-frame sweep 5 that can be broken off in its first 8).
// The kind table names 4 both the flapping look's death and the guard's
// idle, so the flapping look's defeat ends the swooper itself, before the
// physics would start that "death" after 2 s.
void add_swooper(std::vector<AnimRow>& rows) {
    const SetRows s{rows, 13, "c2 xa-20 ya-40 xb20 yb0"};
    s.add(1, state_floating, {{P::stride_a, 0.12}, {P::stride_b, 0.12}}, End::loop);
    s.attack(2, 1, "c3 xa0 ya-30 xb40 yb10", state_floating_busy);
    s.add(3, state_knocked_down, {{P::hurt, 0.5}, {P::air, 0.5}, {P::hurt, 0.5}}, End::despawn);
    s.idle(4, state_floating);
    std::vector<Frame> sweep;
    for (int k = 1; k <= 10; ++k) {
        const bool striking = k >= 5 && k <= 9;
        sweep.push_back({striking ? P::action : P::breathe, 0.08, 0, 0, striking ? "c3 xa-60 ya-30 xb60 yb20" : ""});
    }
    s.add(5, state_floating_busy, sweep, End::link, 4);
    s.defeat_and_death(6, 6);
}

// Standing attacker: a short thrust (3), a long thrust (4), a sweep round
// both sides (5).
void add_standing_attacker(std::vector<AnimRow>& rows) {
    const SetRows s{rows, 14, "c2 xa-28 ya-100 xb28 yb0"};
    s.idle(2);
    s.attack(3, 2, "c3 xa10 ya-70 xb90 yb-40");
    s.attack(4, 2, "c3 xa10 ya-70 xb240 yb-50");
    s.attack(5, 2, "c3 xa-100 ya-40 xb100 yb0");
    s.defeat_and_death(6, 7);
}

// Closing attacker: rises from below the floor (1) into its standing look
// (idle 2, a long thrust 11) or leaps out (3) into its walking look (idle
// 4, walk 5, a close slam 13).
void add_closing_attacker(std::vector<AnimRow>& rows) {
    const SetRows s{rows, 15, "c2 xa-28 ya-136 xb28 yb0"};
    s.add(1, state_floating, {{P::air, 0.2, 0, 0, "c1 xa0 ya-100 xb0 yb0"}}, End::loop);
    s.idle(2);
    s.add(3, state_busy, {{P::air, 0.1, 0, 0, "c1 xa150 ya-200 xb0 yb0"}, {P::air, 0.3}, {P::stand, 0.2}}, End::link,
          4);
    s.idle(4);
    s.walk(5, "c1 xa140 ya0 xb0 yb0", End::loop);
    s.defeat_and_death(7, 8);
    s.defeat_and_death(9, 10);
    s.attack(11, 2, "c3 xa10 ya-90 xb220 yb-60");
    s.attack(13, 4, "c1 xa120 ya0 xb0 yb0 c3 xa0 ya-120 xb90 yb0");
}

// Pacer: stands (1), fidgets once its stage object is hit (2), walks right
// (3) and at the end runs off (4, also its defeat and death).
void add_pacer(std::vector<AnimRow>& rows) {
    const SetRows s{rows, 16, "c2 xa-12 ya-140 xb12 yb0"};
    s.idle(1);
    s.add(2, state_ready, {{P::breathe, 0.15}, {P::action, 0.15}}, End::loop);
    s.walk(3, "c1 xa150 ya0 xb0 yb0", End::loop);
    s.add(4, state_immune,
          {{P::air, 0.2, 0, 0, "c1 xa-200 ya-100 xb0 yb0"}, {P::stride_a, 0.2, 0, 0, "c1 xa-250 ya0 xb0 yb0"},
           {P::stride_b, 0.2, 0, 0, "c1 xa-250 ya0 xb0 yb0"}},
          End::despawn);
}

// Waking walker: asleep (1), wakes (2) into its walking stance (3), walks a
// cycle at the player (4), swings (5) or lunges (6). The standing look:
// asleep (8), wakes (9) into idle (10), strikes (11), falls (12).
void add_waking_walker(std::vector<AnimRow>& rows) {
    const SetRows s{rows, 17, "c2 xa-36 ya-136 xb36 yb0"};
    s.add(1, state_ready, {{P::hurt, 0.8}, {P::breathe, 0.8}}, End::loop);
    s.add(2, state_busy, {{P::hurt, 0.2}, {P::breathe, 0.2}, {P::stand, 0.2}}, End::link, 3);
    s.idle(3);
    s.walk(4, "c1 xa120 ya0 xb0 yb0", End::link, 3);
    s.attack(5, 3, "c3 xa10 ya-100 xb100 yb-30");
    s.attack(6, 3, "c1 xa350 ya0 xb0 yb0 c3 xa10 ya-100 xb80 yb-30");
    s.defeat_and_death(7, 7);
    s.add(8, state_ready, {{P::hurt, 0.8}, {P::breathe, 0.8}}, End::loop);
    s.add(9, state_busy, {{P::hurt, 0.2}, {P::breathe, 0.2}, {P::stand, 0.2}}, End::link, 10);
    s.idle(10);
    s.attack(11, 10, "c3 xa-40 ya-140 xb120 yb0");
    s.defeat_and_death(12, 12);
}

// Combo attacker: its commands do not turn it, so its strikes reach both
// sides: a high sweep (2), a low sweep (3); the other look's front thrust (7).
void add_combo_attacker(std::vector<AnimRow>& rows) {
    const SetRows s{rows, 18, "c2 xa-28 ya-136 xb28 yb0"};
    s.idle(1);
    s.attack(2, 1, "c3 xa-90 ya-140 xb90 yb-80");
    s.attack(3, 1, "c3 xa-90 ya-60 xb90 yb0");
    s.defeat_and_death(4, 5);
    s.idle(6);
    s.attack(7, 6, "c1 xa200 ya0 xb0 yb0 c3 xa0 ya-110 xb110 yb-40");
    s.defeat_and_death(8, 9);
}

// Evader: walks (2) until its behaviour stops it, opens with a spin (3),
// dashes (4), taunts (5), leaps over a shot ahead (6) or hops back from one
// (7).
void add_evader(std::vector<AnimRow>& rows) {
    const SetRows s{rows, 21, "c2 xa-36 ya-76 xb36 yb0"};
    s.idle(1);
    s.walk(2, "c1 xa160 ya0 xb0 yb0", End::loop);
    s.attack(3, 1, "c3 xa-70 ya-60 xb70 yb0");
    s.attack(4, 1, "c1 xa300 ya0 xb0 yb0 c3 xa0 ya-60 xb70 yb-10");
    s.add(5, state_busy, {{P::breathe, 0.2}, {P::action, 0.2}, {P::breathe, 0.2}}, End::link, 1);
    s.add(6, state_busy, {{P::air, 0.1, 0, 0, "c1 xa200 ya-200 xb0 yb0"}, {P::air, 0.35}, {P::stand, 0.1}},
          End::link, 1);
    s.add(7, state_busy, {{P::air, 0.1, 0, 0, "c1 xa-220 ya-100 xb0 yb0"}, {P::air, 0.2}, {P::stand, 0.1}},
          End::link, 1);
    s.defeat_and_death(8, 9);
}

}  // namespace

void add_fighter_rows(std::vector<AnimRow>& rows) {
    add_dodger(rows);
    add_sine_flyer(rows);
    add_swooper(rows);
    add_standing_attacker(rows);
    add_closing_attacker(rows);
    add_pacer(rows);
    add_waking_walker(rows);
    add_combo_attacker(rows);
    add_evader(rows);
}
