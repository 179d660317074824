#include "behaviour/kind_cases.h"

#include <array>

namespace {

// By Actor.kind (ActorKind). nullptr: no case; the actor only gets its
// per-actor values and its timer step.
constexpr std::array<KindCase, 34> kind_cases{{
    nullptr,  // 0 free slot
    nullptr,  // 1 player: player_case
    nullptr,  // 2 arm: arm_case
    nullptr,  // 3 shot: enemy_shot_case
    nullptr,  // 4 grunt: grunt_case
    nullptr,  // 5 stage_object: stage_object_case
    nullptr,  // 6 stage_boss: stage_boss_case
    nullptr,  // 7 prop: prop_case
    nullptr,  // 8 hover_attacker: hover_attacker_case
    nullptr,  // 9 position_reactor: position_reactor_case
    nullptr,  // 10 scene_panel: scene_panel_case
    nullptr,  // 11 dodger: dodger_case
    nullptr,  // 12 sine_flyer: sine_flyer_case
    nullptr,  // 13 swooper: swooper_case
    nullptr,  // 14 standing_attacker: standing_attacker_case
    nullptr,  // 15 closing_attacker: closing_attacker_case
    nullptr,  // 16 pacer: pacer_case
    nullptr,  // 17 waking_walker: waking_walker_case
    nullptr,  // 18 combo_attacker: combo_attacker_case
    waypoint_flyer_case,  // 19 waypoint_flyer
    nullptr,  // 20 static_target: no case
    nullptr,  // 21 evader: evader_case
    waypoint_attacker_case,  // 22 waypoint_attacker
    projectile_catcher_case,  // 23 projectile_catcher
    timed_attacker_case,  // 24 timed_attacker
    block_patroller_case,  // 25 block_patroller
    block_patroller_case,  // 26 block_patroller_heavy
    band_attacker_case,  // 27 band_attacker
    nullptr,  // 28 panel_overlay: panel_overlay_case
    nullptr,  // 29 banner: banner_case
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
