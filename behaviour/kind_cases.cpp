#include "behaviour/kind_cases.h"

#include <array>

namespace {

// By Actor.kind (ActorKind). nullptr: no case; the actor only gets its
// per-actor values and its timer step.
constexpr std::array<KindCase, 34> kind_cases{{
    nullptr,  // 0 free slot
    player_case,  // 1 player: player_case
    arm_case,  // 2 arm: arm_case
    enemy_shot_case,  // 3 shot: enemy_shot_case
    grunt_case,  // 4 grunt: grunt_case
    stage_object_case,  // 5 stage_object: stage_object_case
    stage_boss_case,  // 6 stage_boss: stage_boss_case
    prop_case,  // 7 prop: prop_case
    hover_attacker_case,  // 8 hover_attacker: hover_attacker_case
    position_reactor_case,  // 9 position_reactor: position_reactor_case
    scene_panel_case,  // 10 scene_panel: scene_panel_case
    dodger_case,  // 11 dodger: dodger_case
    sine_flyer_case,  // 12 sine_flyer: sine_flyer_case
    swooper_case,  // 13 swooper: swooper_case
    standing_attacker_case,  // 14 standing_attacker: standing_attacker_case
    closing_attacker_case,  // 15 closing_attacker: closing_attacker_case
    pacer_case,  // 16 pacer: pacer_case
    waking_walker_case,  // 17 waking_walker: waking_walker_case
    combo_attacker_case,  // 18 combo_attacker: combo_attacker_case
    nullptr,  // 19 waypoint_flyer: waypoint_flyer_case
    nullptr,  // 20 static_target: no case
    evader_case,  // 21 evader: evader_case
    nullptr,  // 22 waypoint_attacker: waypoint_attacker_case
    nullptr,  // 23 projectile_catcher: projectile_catcher_case
    nullptr,  // 24 timed_attacker: timed_attacker_case
    nullptr,  // 25 block_patroller: block_patroller_case
    nullptr,  // 26 block_patroller_heavy: block_patroller_case
    nullptr,  // 27 band_attacker: band_attacker_case
    panel_overlay_case,  // 28 panel_overlay: panel_overlay_case
    banner_case,  // 29 banner: banner_case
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
