#include "behaviour/kind_cases.h"

#include <array>

namespace {

// By Actor.kind (ActorKind). nullptr: no case; the actor only gets its
// per-actor values and its timer step.
constexpr std::array<KindCase, 34> kind_cases{{
    nullptr,  // 0 free slot
    player_case,  // 1 player
    arm_case,  // 2 arm
    enemy_shot_case,  // 3 shot
    grunt_case,  // 4 grunt
    stage_object_case,  // 5 stage_object
    stage_boss_case,  // 6 stage_boss
    prop_case,  // 7 prop
    hover_attacker_case,  // 8 hover_attacker
    position_reactor_case,  // 9 position_reactor
    scene_panel_case,  // 10 scene_panel
    dodger_case,  // 11 dodger
    sine_flyer_case,  // 12 sine_flyer
    swooper_case,  // 13 swooper
    standing_attacker_case,  // 14 standing_attacker
    closing_attacker_case,  // 15 closing_attacker
    pacer_case,  // 16 pacer
    waking_walker_case,  // 17 waking_walker
    combo_attacker_case,  // 18 combo_attacker
    waypoint_flyer_case,  // 19 waypoint_flyer
    nullptr,  // 20 static_target: no case
    evader_case,  // 21 evader
    waypoint_attacker_case,  // 22 waypoint_attacker
    projectile_catcher_case,  // 23 projectile_catcher
    timed_attacker_case,  // 24 timed_attacker
    block_patroller_case,  // 25 block_patroller
    block_patroller_case,  // 26 block_patroller_heavy
    band_attacker_case,  // 27 band_attacker
    panel_overlay_case,  // 28 panel_overlay
    banner_case,  // 29 banner
    nullptr,  // 30 unused
    nullptr,  // 31 unused
    nullptr,  // 32 unused
    nullptr,  // 33 left_pinned: no case
}};

}  // namespace

KindCase kind_case(std::int16_t kind) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= kind_cases.size()) return nullptr;
    return kind_cases[static_cast<std::size_t>(kind)];
}
