#pragma once
// The behaviour of each actor kind: one case procedure per kind, run by the
// behaviour pass for every listed character after its per-actor values and
// its phase timer are updated. A case acts on its own actor and may queue
// one actor command (behaviour_pass.h). Each family of kinds lives in a
// file of its own, named below; kind_cases.cpp maps kinds to cases.
#include <cstdint>

#include "actors/actor.h"

using KindCase = void (*)(Actor& actor);

// The case of `kind`, or nullptr for kinds without one (static targets,
// left-pinned pictures, free slots, unknown kinds).
KindCase kind_case(std::int16_t kind);

// player_case.cpp: death, respawn and game over.
void player_case(Actor& actor);

// scene_actor_cases.cpp: arm actors, props, scene panels, panel overlays,
// banners.
void arm_case(Actor& actor);
void prop_case(Actor& actor);
void scene_panel_case(Actor& actor);
void panel_overlay_case(Actor& actor);
void banner_case(Actor& actor);

// grunt_cases.cpp
void grunt_case(Actor& actor);
void stage_object_case(Actor& actor);

// hover_reactor_cases.cpp
void hover_attacker_case(Actor& actor);
void position_reactor_case(Actor& actor);

// stage_boss_case.cpp
void stage_boss_case(Actor& actor);

// enemy_shot_case.cpp
void enemy_shot_case(Actor& actor);

// dodger_flyer_cases.cpp
void dodger_case(Actor& actor);
void sine_flyer_case(Actor& actor);

// evader_case.cpp
void evader_case(Actor& actor);

// swooper_standing_cases.cpp
void swooper_case(Actor& actor);
void standing_attacker_case(Actor& actor);

// closing_pacer_cases.cpp
void closing_attacker_case(Actor& actor);
void pacer_case(Actor& actor);

// waking_combo_cases.cpp
void waking_walker_case(Actor& actor);
void combo_attacker_case(Actor& actor);

// waypoint_flyer_case.cpp
void waypoint_flyer_case(Actor& actor);

// waypoint_attacker_case.cpp
void waypoint_attacker_case(Actor& actor);

// projectile_catcher_case.cpp
void projectile_catcher_case(Actor& actor);

// timed_patrol_band_cases.cpp
void timed_attacker_case(Actor& actor);
void block_patroller_case(Actor& actor);  // kinds 25 and 26
void band_attacker_case(Actor& actor);
