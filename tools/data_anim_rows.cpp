#include "tools/data_anim_rows.h"

#include <cmath>

#include "tools/data_looks.h"
#include "tools/data_sheets.h"

namespace {

using P = LookPose;

constexpr std::int16_t set_player = 1;
constexpr std::int16_t set_arm = 2;
constexpr std::int16_t set_stage_object = 5;
constexpr std::int16_t set_prop = 7;
constexpr std::int16_t state_ready = 1;
constexpr std::int16_t state_no_walk = 2;
constexpr std::int16_t state_floating = 4;
constexpr std::int16_t state_immune = 9;

// The player is 80 x 120 with its feet at the actor's position.
constexpr const char* hurt_standing = "c2 xa-22 ya-112 xb22 yb0";
constexpr const char* hurt_crouched = "c2 xa-22 ya-80 xb22 yb0";

// Player rows: the ids of the kind table and player control (idle 1,
// walk 2, jump / fall / air 4, the arm-taking attacks 5 and 6, hurt from
// the front 7 and from behind 8, defeat 10, settle / head bump 16), the
// launch an arm gives (9), the game-over pose (11) and the room poses
// (12..19).
void add_player_rows(std::vector<AnimRow>& rows) {
    const auto player = [&](std::int16_t anim, std::int16_t state, std::vector<Frame> frames, End end,
                            std::int16_t link = 0, const char* commands = "") {
        rows.push_back({set_player, anim, state, Rig::player, set_player, std::move(frames), end, link, commands});
    };
    constexpr const char* walk_sound = "c4 xa5 ya2 xb0 yb0";
    constexpr const char* hurt_sound = "c4 xa1 ya3 xb0 yb0";
    player(1, state_ready, {{P::stand, 0.45}, {P::breathe, 0.45}}, End::loop, 0, hurt_standing);
    player(2, state_ready,
           {{P::stride_a, 0.12, 0, 0, walk_sound}, {P::stand, 0.12}, {P::stride_b, 0.12, 0, 0, walk_sound}, {P::stand, 0.12}},
           End::loop, 0, hurt_standing);
    player(4, 0, {{P::air, 0.2, 0, 0, "c4 xa6 ya-1 xb0 yb0"}}, End::loop, 0, hurt_standing);
    // The two arm-taking attacks, both reaching forward to the ground where
    // a beaten enemy lies: a low swing, a tall sweep.
    player(5, state_ready,
           {{P::action, 0.06, 0, 0, hurt_crouched},
            {P::action, 0.12, 0, 0, "c2 xa-22 ya-80 xb22 yb0 c3 xa10 ya-50 xb75 yb-10"},
            {P::stand, 0.1, 0, 0, hurt_standing}},
           End::link, 1);
    player(6, state_ready,
           {{P::action, 0.06, 0, 0, hurt_crouched},
            {P::action, 0.12, 0, 0, "c2 xa-22 ya-80 xb22 yb0 c3 xa10 ya-90 xb80 yb0"},
            {P::stand, 0.1, 0, 0, hurt_standing}},
           End::link, 1);
    // Hurt holds off walking (state 2) so the knockback shows; idle sets
    // the ready state again.
    for (std::int16_t anim : {7, 8}) {
        player(anim, state_no_walk, {{P::hurt, 0.25, 0, 0, hurt_sound}}, End::link, 1, hurt_standing);
    }
    player(9, 0, {{P::air, 0.3}}, End::link, 4, hurt_standing);
    // The fall when the hit points run out: immune (state 9, no input, no
    // hits) while the life is taken and the player stands again, then back
    // to idle. Never state 10, which would remove the player and reload
    // the scene.
    player(10, state_immune, {{P::hurt, 0.25, 0, 0, hurt_sound}, {P::hurt, 0.25, 0, 8}}, End::link, 1);
    // The game-over pose and the room poses float (no gravity): the game
    // over puts the player 200 px above the view's bottom edge, and the
    // room keeps it at the view's middle with no floor under it. The
    // game-over pose holds through the panels, out of states 9 and 10 so
    // the controls still give menu commands.
    player(11, state_floating, {{P::hurt, 0.5, 0, 8}, {P::stand, 0.0}}, End::hold);
    player(12, state_floating, {{P::action, 0.5}, {P::stand, 0.5}}, End::loop);
    player(13, state_floating, {{P::air, 0.4}, {P::breathe, 0.4}}, End::loop);
    player(14, state_floating, {{P::stride_a, 0.4}, {P::stride_b, 0.4}}, End::loop);
    player(15, state_floating, {{P::action, 0.3}, {P::stand, 0.0}}, End::hold);
    player(16, state_floating, {{P::breathe, 0.3}, {P::stand, 0.3}}, End::loop, 0, hurt_standing);
    player(17, state_floating, {{P::breathe, 0.3}, {P::air, 0.3}}, End::loop, 0, hurt_standing);
    player(18, state_floating, {{P::stride_b, 0.4}, {P::action, 0.4}}, End::loop);
    player(19, state_floating, {{P::air, 0.3}, {P::stand, 0.0}}, End::hold);
}

// The rest animation of every arm id (the attack animation is id + 1).
constexpr std::int16_t arm_ids[arm_type_count] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 23, 25, 27,
                                                  29, 31, 33, 35, 39, 41, 43, 45, 48, 50, 52, 54};
constexpr std::int16_t boomerang_arm = 35;    // its throw leaves it empty-handed (37, attack 38)
constexpr std::int16_t alternating_arm = 45;  // its attacks alternate between 46 and 47
// Arms whose attacks run on their own frames (add_stage_cast_rows).
bool attack_written_elsewhere(std::int16_t id) { return id == 11 || id == 19 || id == 54; }

constexpr const char* arm_hit = "c3 xa5 ya-18 xb55 yb18";
// Arm id 1 fires a shot 40 px ahead and 12 px up, with a sound unless it
// is still playing.
constexpr const char* arm_shot = "c3 xa5 ya-18 xb55 yb18 c4 xa3 ya1 xb0 yb0 "
                                 "c80 xa30 ya0 xb50 yb-12 z1 3 z2 8 z3 1 z4 0 z5 0 z6 0";

AnimRow arm_rest(std::int16_t anim, int type) {
    const auto rest = static_cast<std::int16_t>(2 * type - 1);
    return {set_arm, anim, 0, Rig::arm, sheet_arms, {{rest, 0.5}}, End::loop};
}

AnimRow arm_attack(std::int16_t anim, int type, std::int16_t back_to, const char* first) {
    const auto rest = static_cast<std::int16_t>(2 * type - 1);
    const auto thrust = static_cast<std::int16_t>(2 * type);
    return {set_arm,
            anim,
            0,
            Rig::arm,
            sheet_arms,
            {{thrust, 0.05, 0, 0, first}, {thrust, 0.1, 0, 0, arm_hit}, {rest, 0.05}},
            End::link,
            back_to};
}

void add_arm_rows(std::vector<AnimRow>& rows) {
    for (int type = 1; type <= arm_type_count; ++type) {
        const std::int16_t id = arm_ids[type - 1];
        const auto attack = static_cast<std::int16_t>(id + 1);
        rows.push_back(arm_rest(id, type));
        // The arm behaviour makes 37 the boomerang arm's rest after a throw
        // and returns it to 35 from there, so the throw ends in 37.
        const std::int16_t back_to = id == boomerang_arm ? std::int16_t{37} : id;
        if (!attack_written_elsewhere(id)) rows.push_back(arm_attack(attack, type, back_to, id == 1 ? arm_shot : arm_hit));
        if (id == boomerang_arm) {
            rows.push_back(arm_rest(37, type));
            rows.push_back(arm_attack(38, type, 37, arm_hit));
        }
        if (id == alternating_arm) rows.push_back(arm_attack(47, type, id, arm_hit));
    }
}

// A floating crate that carries a one-way lift up and down (30) and lets
// go of it before it leaves (31). The crate's top is the lift's top.
void add_lift_rows(std::vector<AnimRow>& rows) {
    constexpr std::int16_t top_at_lift = 182;
    rows.push_back({set_stage_object,
                    30,
                    state_floating,
                    Rig::body,
                    set_stage_object,
                    {{P::stand, 0.5, 0, top_at_lift,
                      "c1 xa0 ya-20 xb0 yb0 c81 xa-60 ya-8 xb60 yb8 z1 1 z2 1 z3 0 z4 0 z5 0 z6 1"},
                     {P::stand, 0.5, 0, top_at_lift,
                      "c1 xa0 ya20 xb0 yb0 c81 xa-60 ya-8 xb60 yb8 z1 1 z2 1 z3 0 z4 0 z5 0 z6 1"}},
                    End::loop});
    rows.push_back({set_stage_object,
                    31,
                    state_floating,
                    Rig::body,
                    set_stage_object,
                    {{P::stand, 0.1, 0, top_at_lift, "c81 xa0 ya0 xb0 yb0 z1 0 z2 0 z3 0 z4 0 z5 1 z6 0"}},
                    End::despawn});
}

// The actors the scene loader places: the arms-menu and gallery cursors
// (7, 30) spin, the gallery cells (16, 19, 22, 25), the viewer's overlay
// and the stage objects idle, the stage banner shows and leaves. Props and
// pinned pictures float where they are put.
void add_scene_rows(std::vector<AnimRow>& rows) {
    constexpr std::int16_t set_panel_overlay = 28;
    constexpr std::int16_t set_banner = 29;
    const std::vector<Frame> spin{{P::stand, 0.15}, {P::stride_a, 0.15}, {P::action, 0.15}, {P::stride_b, 0.15}};
    const std::vector<Frame> idle{{P::stand, 0.6}, {P::breathe, 0.6}};
    for (std::int16_t cursor : {7, 30}) {
        rows.push_back({set_prop, cursor, state_floating, Rig::body, set_prop, spin, End::loop});
    }
    for (std::int16_t cell : {16, 19, 22, 25}) {
        rows.push_back({set_prop, cell, state_floating, Rig::body, set_prop, idle, End::loop});
    }
    rows.push_back({set_panel_overlay, 1, state_floating, Rig::body, set_panel_overlay, idle, End::loop});
    rows.push_back({set_stage_object, 1, 0, Rig::body, set_stage_object, idle, End::loop});
    rows.push_back({set_banner, 1, state_floating, Rig::body, set_banner,
                    {{P::stand, 0.6}, {P::stride_a, 0.6}, {P::stand, 0.6}, {P::stride_b, 0.6}}, End::despawn});
}

// The title figure stands right of the menu's labels, which are centred
// on the view (their longest is about 350 px wide): 340 px right of its
// place at the view's centre, its 240 px wide frame spans x 700..940.
constexpr std::int16_t title_figure_x = 340;

// The title figure rises into view growing to its full size. Its offsets
// are divided by the scale, which the drawer applies to them, so its feet
// rise 240, 160, 80 and 20 pixels below its place as before.
std::vector<Frame> title_rise() {
    constexpr struct {
        std::int16_t below;
        double grow;
    } steps[] = {{240, -0.5}, {160, -0.35}, {80, -0.2}, {20, -0.08}};
    std::vector<Frame> frames;
    for (const auto& step : steps) {
        const auto unscaled = [&step](double offset) {
            return static_cast<std::int16_t>(std::lround(offset / (1.0 + step.grow)));
        };
        frames.push_back({P::stand, 0.12, unscaled(title_figure_x), unscaled(step.below), "", 0, step.grow, 0});
    }
    frames.push_back({P::stand, 0.0, title_figure_x});
    return frames;
}

}  // namespace

// Later work adds rows here: a set and animation, the state its frames
// enter, what they draw (rig and sheet), the frames (pose of the sheet,
// seconds, offset, commands such as "c2 xa-20 ya-100 xb20 yb0") and how
// it ends.
std::vector<AnimRow> anim_rows() {
    std::vector<AnimRow> rows;
    add_player_rows(rows);
    add_arm_rows(rows);
    add_projectile_rows(rows);
    add_lift_rows(rows);
    add_scene_rows(rows);
    add_stage_cast_rows(rows);
    add_fighter_rows(rows);
    add_late_enemy_rows(rows);
    add_menus_rows(rows);
    add_progress_rows(rows);
    // Title figure: rises into view and holds (which ends the intro), then
    // breathes behind the menu.
    rows.push_back({set_prop, 10, state_floating, Rig::body, sheet_title_figure, title_rise(), End::hold});
    rows.push_back({set_prop, 11, state_floating, Rig::body, sheet_title_figure, {{P::stand, 0.6, title_figure_x}, {P::breathe, 0.6, title_figure_x}},
                    End::loop});
    return rows;
}
