// The stage-1 cast's animations: the arm attacks whose behaviour depends on
// their frames, the grunts, the stage objects, both bosses, the hover
// attackers, the position reactors, the enemy shots and the debris, burst
// and walker props.
//
// Conventions shared with combat: a defeat animation enters state 8
// (knocked down, its arm can be taken) and links to the death animation,
// which enters state 9 and ends the actor.
#include <cstdint>
#include <vector>

#include "tools/data_anim_rows.h"
#include "tools/data_looks.h"
#include "tools/data_sheets.h"

namespace {

using P = LookPose;

constexpr std::int16_t set_arm = 2;
constexpr std::int16_t set_shot = 3;
constexpr std::int16_t set_grunt = 4;
constexpr std::int16_t set_stage_object = 5;
constexpr std::int16_t set_boss = 6;
constexpr std::int16_t set_prop = 7;
constexpr std::int16_t set_hover = 8;
constexpr std::int16_t set_reactor = 9;

constexpr std::int16_t keep_state = 0;
constexpr std::int16_t ready = 1;
constexpr std::int16_t busy = 2;  // attacks: no walking, no new guarded start
constexpr std::int16_t floating = 4;
constexpr std::int16_t knocked_down = 8;
constexpr std::int16_t immune = 9;

struct Rows {
    std::vector<AnimRow>& rows;
    std::int16_t set;

    void add(std::int16_t anim, std::int16_t state, std::vector<Frame> frames, End end, std::int16_t link = 0,
             const char* commands = "") {
        rows.push_back({set, anim, state, Rig::body, set, std::move(frames), end, link, commands});
    }
    // Knocked down for a while, then the death animation.
    void defeat(std::int16_t anim, std::int16_t death, const char* hurt) {
        add(anim, knocked_down, {{P::hurt, 0.6}, {P::hurt, 0.6, 0, 2}}, End::link, death, hurt);
    }
    // Immune while it sinks out of sight.
    void death(std::int16_t anim) {
        add(anim, immune, {{P::hurt, 0.15, 0, 0, "", 0, 0.0, 200}, {P::hurt, 0.15, 0, 4, "", 0, 0.0, 120},
                           {P::hurt, 0.15, 0, 8, "", 0, 0.0, 50}},
            End::despawn);
    }
};

// ---- arms: attacks whose frames the arm behaviour reads ----

constexpr const char* arm_hit = "c3 xa5 ya-18 xb55 yb18";

std::vector<Frame> arm_frames(int type, int count, double seconds, int hit_from, int hit_to) {
    const auto rest = static_cast<std::int16_t>(2 * type - 1);
    const auto thrust = static_cast<std::int16_t>(2 * type);
    std::vector<Frame> frames;
    for (int f = 1; f <= count; ++f) {
        const bool hits = f >= hit_from && f <= hit_to;
        frames.push_back({hits ? thrust : rest, seconds, 0, 0, hits ? arm_hit : ""});
    }
    return frames;
}

void add_arm(std::vector<AnimRow>& rows, std::int16_t anim, std::vector<Frame> frames, End end, std::int16_t link) {
    rows.push_back({set_arm, anim, 0, Rig::arm, sheet_arms, std::move(frames), end, link});
}

void add_arm_behaviour_rows(std::vector<AnimRow>& rows) {
    // Arm id 11 (type 6): a long blast whose frames 11..19 push the player
    // back, the first of them with a flinch.
    add_arm(rows, 12, arm_frames(6, 20, 0.04, 2, 19), End::link, 11);
    // Arm id 19 (type 10): its attack leaves it on the pair 21 / 22.
    add_arm(rows, 20, arm_frames(10, 3, 0.08, 1, 2), End::link, 21);
    add_arm(rows, 21, {{19, 0.5}}, End::loop, 0);
    add_arm(rows, 22, arm_frames(10, 3, 0.06, 1, 2), End::link, 21);
    // Arm id 54 (type 25): winds up through four frames and holds the
    // charge at frame 5, from which its follow-up (56) is the attack.
    std::vector<Frame> windup = arm_frames(25, 4, 0.08, 3, 4);
    windup.push_back({50, 0.8});
    add_arm(rows, 55, windup, End::link, 54);
    add_arm(rows, 56, arm_frames(25, 4, 0.06, 1, 3), End::link, 54);
}

// ---- enemy shots (characters of kind 3) ----

constexpr const char* shot_hit = "c3 xa-8 ya-16 xb8 yb0";

void add_enemy_shot_rows(std::vector<AnimRow>& rows) {
    Rows shot{rows, set_shot};
    // Plain orb (impact 6) and big orb (impact 18); 8 is the player's
    // spinning shot, which the rain reuses (impact 12).
    shot.add(2, floating, {{P::stand, 0.08}, {P::breathe, 0.08}}, End::loop, 0, shot_hit);
    shot.add(16, floating, {{P::stand, 0.1, 0, 0, "", 0, 0.5}, {P::breathe, 0.1, 0, 0, "", 0, 0.6}}, End::loop, 0,
             "c3 xa-14 ya-26 xb14 yb2");
    for (std::int16_t impact : {6, 12}) {
        shot.add(impact, floating, {{P::action, 0.04, 0, 0, "", 0, 0.3, 200}, {P::action, 0.04, 0, 0, "", 0, 0.8, 90}},
                 End::despawn);
    }
    // The lob's burst keeps hurting while it grows.
    shot.add(18, floating,
             {{P::action, 0.06, 0, 0, "c3 xa-24 ya-40 xb24 yb8", 0, 1.0, 220},
              {P::action, 0.06, 0, 0, "c3 xa-32 ya-48 xb32 yb12", 0, 1.6, 150},
              {P::action, 0.06, 0, 0, "", 0, 2.2, 60}},
             End::despawn);
}

// A spawn of an enemy shot (kind 3) `ahead` px in front at `up` px above
// the feet, with look `anim` and ShotVariant `variant`.
#define ENEMY_SHOT(ahead, up, anim, variant) \
    "c80 xa" #ahead " ya0 xb" #ahead " yb-" #up " z1 3 z2 " #anim " z3 " #variant " z4 0 z5 0 z6 0"

// ---- grunts: three looks ----

constexpr const char* grunt_hurt = "c2 xa-12 ya-50 xb12 yb0";

void add_grunt_rows(std::vector<AnimRow>& rows) {
    Rows g{rows, set_grunt};
    const std::vector<Frame> idle{{P::stand, 0.4}, {P::breathe, 0.4}};
    // A short walk that hands back to idle, so a sentry acts again.
    const std::vector<Frame> walk{{P::stride_a, 0.12, 0, 0, "c1 xa120 ya0 xb0 yb0"},
                                  {P::stand, 0.12, 0, 0, "c1 xa120 ya0 xb0 yb0"},
                                  {P::stride_b, 0.12, 0, 0, "c1 xa120 ya0 xb0 yb0"},
                                  {P::stand, 0.12, 0, 0, "c1 xa120 ya0 xb0 yb0"}};
    const auto strike = [](const char* extra) {
        return std::vector<Frame>{{P::action, 0.15}, {P::action, 0.15, 0, 0, extra}, {P::stand, 0.2}};
    };
    // Look 1 (spawned below 6).
    g.add(1, ready, idle, End::loop, 0, grunt_hurt);
    g.add(2, ready, walk, End::link, 1, grunt_hurt);
    g.add(3, busy, strike("c3 xa4 ya-40 xb40 yb-10"), End::link, 1, grunt_hurt);
    g.defeat(4, 5, grunt_hurt);
    g.death(5);
    // Look 6: a shooter with a low fast shot and a high aimed one.
    g.add(6, ready, idle, End::loop, 0, grunt_hurt);
    g.add(7, busy, strike(ENEMY_SHOT(20, 30, 2, 9)), End::link, 6, grunt_hurt);
    g.add(8, ready, walk, End::link, 6, grunt_hurt);
    g.defeat(9, 5, grunt_hurt);
    g.add(15, busy, strike(ENEMY_SHOT(16, 44, 2, 14)), End::link, 6, grunt_hurt);
    // Look 10: the runner. Its run-in (10) floats on layer 4 without
    // gravity; its run (11, idle and walk at once) keeps it moving.
    const std::vector<Frame> run{{P::stride_a, 0.1, 0, 0, "c1 xa300 ya0 xb0 yb0"},
                                 {P::stride_b, 0.1, 0, 0, "c1 xa300 ya0 xb0 yb0"}};
    g.add(10, floating, run, End::loop);
    g.add(11, ready, run, End::loop, 0, grunt_hurt);
    g.add(12, busy, strike("c1 xa200 ya0 xb0 yb0 c3 xa4 ya-40 xb44 yb-10"), End::link, 11, grunt_hurt);
    g.defeat(13, 14, grunt_hurt);
    g.death(14);
}

// ---- stage objects ----

void add_stage_object_rows(std::vector<AnimRow>& rows) {
    Rows o{rows, set_stage_object};
    constexpr std::int16_t crumble = 17;
    const std::vector<Frame> still{{P::stand, 0.8}, {P::breathe, 0.8}};
    // Look 2, a tower carrying a one-way roof that a formation spawned 500
    // above its feet lands on; look 4, a floating ledge with a one-way top
    // for one spawned 200 above it.
    o.add(2, ready, still, End::loop, 0,
          "c2 xa-80 ya-200 xb80 yb0 c81 xa-80 ya-200 xb80 yb-180 z1 1 z2 0 z3 0 z4 0 z5 0 z6 1");
    o.add(4, floating, still, End::loop, 0,
          "c2 xa-95 ya-120 xb95 yb0 c81 xa-95 ya-120 xb95 yb-106 z1 1 z2 0 z3 0 z4 0 z5 0 z6 1");
    o.add(6, floating, still, End::loop, 0, "c2 xa-95 ya-120 xb95 yb0");
    o.add(9, ready, still, End::loop, 0, "c2 xa-95 ya-120 xb95 yb0");
    for (std::int16_t look_defeat : {3, 5, 7, 10}) {
        o.add(look_defeat, knocked_down, {{P::hurt, 0.3}, {P::hurt, 0.3, 0, 3}}, End::link, crumble);
    }
    o.death(crumble);
    // 12 sinks away under the world; 13 is decor moved by its behaviour.
    o.add(12, keep_state, {{P::hurt, 0.3}, {P::air, 0.3}}, End::loop);
    o.add(13, floating, {{P::stand, 0.3, 0, 0, "", 0, 0.0, 160}, {P::breathe, 0.3, 0, 0, "", 0, 0.0, 160}},
          End::loop);
}

// ---- the stage boss: mid-stage boss and final boss ----

constexpr const char* boss_hurt = "c2 xa-20 ya-90 xb20 yb0";

void add_boss_rows(std::vector<AnimRow>& rows) {
    Rows b{rows, set_boss};
    b.add(1, ready, {{P::stride_a, 0.15, 0, 0, "c1 xa150 ya0 xb0 yb0"}, {P::stride_b, 0.15, 0, 0, "c1 xa150 ya0 xb0 yb0"}},
          End::loop, 0, boss_hurt);
    // Comes forward with a lunge.
    b.add(2, busy,
          {{P::action, 0.2}, {P::action, 0.25, 0, 0, "c1 xa350 ya0 xb0 yb0 c3 xa0 ya-80 xb60 yb-10"}, {P::stand, 0.3}},
          End::link, 3, boss_hurt);
    b.add(3, ready, {{P::stand, 0.5}, {P::breathe, 0.5}}, End::loop, 0, boss_hurt);
    // The leap: the movement step lifts it about 500 px above the view;
    // it turns to fall long before the leap's pose ends.
    b.add(4, busy, {{P::air, 1.0}, {P::air, 1.0}, {P::air, 1.0}, {P::air, 1.0}}, End::link, 3, boss_hurt);
    // Charges along the ground, turned at the view's edges.
    b.add(5, busy,
          {{P::stride_a, 0.15, 0, 0, "c1 xa280 ya0 xb0 yb0"}, {P::stride_b, 0.15, 0, 0, "c1 xa280 ya0 xb0 yb0"}},
          End::loop, 0, "c2 xa-20 ya-90 xb20 yb0 c3 xa0 ya-70 xb40 yb-10");
    // Hops away from the player and fires back over its shoulder.
    b.add(6, busy,
          {{P::air, 0.3, 0, 0, "c1 xa300 ya-120 xb0 yb0"}, {P::stand, 0.3, 0, 0, ENEMY_SHOT(-20, 60, 2, -5)},
           {P::stand, 0.3}},
          End::link, 3, boss_hurt);
    b.defeat(7, 8, boss_hurt);
    b.death(8);
    // The final boss floats (its behaviour moves it) and attacks from
    // there: aimed and scattering shots, then a rain riser and a lob.
    b.add(9, floating, {{P::stand, 0.4}, {P::breathe, 0.4}}, End::loop, 0, boss_hurt);
    b.add(10, floating,
          {{P::action, 0.3, 0, 0, ENEMY_SHOT(30, 60, 2, 14)},
           {P::action, 0.3, 0, 0, ENEMY_SHOT(30, 40, 2, 12)},
           {P::action, 0.3, 0, 0, ENEMY_SHOT(0, 20, 2, 17)},
           {P::stand, 0.3, 0, 0, ENEMY_SHOT(20, 20, 2, 18)}},
          End::link, 9, boss_hurt);
    b.add(11, floating,
          {{P::action, 0.5, 0, 0, ENEMY_SHOT(0, 100, 16, 13)},
           {P::action, 0.5, 0, 0, ENEMY_SHOT(30, 60, 16, 16)},
           {P::stand, 0.5}},
          End::link, 9, boss_hurt);
    // Beaten: immune at once (so its arm cannot end the stage early), it
    // falls (13) and lies down on landing (14) until the stage ends.
    b.add(12, immune, {{P::hurt, 0.3}}, End::link, 13);
    b.add(13, immune, {{P::hurt, 0.2}, {P::air, 0.2}}, End::loop);
    b.add(14, immune, {{P::hurt, 0.0, 0, 4}}, End::hold);
}

// ---- hover attackers and position reactors ----

constexpr const char* hover_hurt = "c2 xa-36 ya-46 xb36 yb0";

void add_hover_rows(std::vector<AnimRow>& rows) {
    Rows h{rows, set_hover};
    const std::vector<Frame> hover{{P::stand, 0.2}, {P::breathe, 0.2}};
    h.add(1, floating, hover, End::loop, 0, hover_hurt);
    h.add(2, floating, {{P::action, 0.3, 0, 0, ENEMY_SHOT(30, 20, 2, 6)}, {P::stand, 0.3}}, End::link, 1, hover_hurt);
    h.add(6, floating, {{P::action, 0.3, 0, 0, ENEMY_SHOT(0, 0, 2, 2)}, {P::stand, 0.3}}, End::link, 1, hover_hurt);
    // The small straight flyer (look 5) and its shot, back to flying.
    h.add(5, floating, {{P::stride_a, 0.15}, {P::stride_b, 0.15}}, End::loop, 0, hover_hurt);
    h.add(9, floating, {{P::action, 0.3, 0, 0, ENEMY_SHOT(20, 10, 2, 3)}, {P::stride_a, 0.2}}, End::link, 5,
          hover_hurt);
    h.defeat(3, 4, hover_hurt);
    h.death(4);
    h.defeat(7, 8, hover_hurt);
    h.death(8);
}

constexpr const char* reactor_hurt = "c2 xa-36 ya-48 xb36 yb0";

void add_reactor_rows(std::vector<AnimRow>& rows) {
    Rows r{rows, set_reactor};
    // The entry drops in and hands over to idle.
    r.add(1, ready, {{P::air, 0.3}, {P::stand, 0.2}}, End::link, 2, reactor_hurt);
    r.add(2, ready, {{P::stand, 0.4}, {P::breathe, 0.4}}, End::loop, 0, reactor_hurt);
    // Facing the player: a straight shot (level) or a rising one (from
    // below); facing away: a shot backward, or a sinking one dropped.
    const struct {
        std::int16_t anim;
        const char* shot;
    } reactions[] = {
        {3, ENEMY_SHOT(30, 20, 2, 1)},
        {4, ENEMY_SHOT(20, 40, 2, 7)},
        {5, ENEMY_SHOT(-30, 20, 2, -1)},
        {6, ENEMY_SHOT(-20, 40, 2, 4)},
    };
    for (const auto& reaction : reactions) {
        r.add(reaction.anim, busy, {{P::action, 0.25, 0, 0, reaction.shot}, {P::stand, 0.35}}, End::link, 2,
              reactor_hurt);
    }
    r.defeat(7, 8, reactor_hurt);
    r.death(8);
}

// ---- props: debris, burst, walkers ----

void add_prop_rows(std::vector<AnimRow>& rows) {
    Rows p{rows, set_prop};
    // Debris falls off the final boss and breaks up.
    p.add(3, keep_state, {{P::hurt, 0.2, 0, 0, "", 45}, {P::hurt, 0.2, 0, 0, "", 135}, {P::hurt, 0.2, 0, 0, "", 225, 0.0, 120}},
          End::despawn);
    // The burst where the player was beaten: grows and fades.
    p.add(4, floating,
          {{P::action, 0.05, 0, 0, "", 0, 0.3, 230}, {P::action, 0.05, 0, 0, "", 0, 0.8, 160},
           {P::action, 0.05, 0, 0, "", 0, 1.4, 90}, {P::action, 0.05, 0, 0, "", 0, 2.0, 30}},
          End::despawn);
    // Walkers crossing the result scene; their behaviour sets the speed.
    const std::vector<Frame> stride{{P::stride_a, 0.15}, {P::stand, 0.15}, {P::stride_b, 0.15}, {P::stand, 0.15}};
    p.add(5, floating, stride, End::loop);
    p.add(6, floating, {{P::breathe, 0.3}, {P::stand, 0.3}}, End::loop);
}

#undef ENEMY_SHOT

}  // namespace

void add_stage_cast_rows(std::vector<AnimRow>& rows) {
    add_arm_behaviour_rows(rows);
    add_enemy_shot_rows(rows);
    add_grunt_rows(rows);
    add_stage_object_rows(rows);
    add_boss_rows(rows);
    add_hover_rows(rows);
    add_reactor_rows(rows);
    add_prop_rows(rows);
}
