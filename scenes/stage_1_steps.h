#pragma once
// The four steps of the stage-1 script (stage_1_script.cpp picks one per
// call) and what they share. The loader lays two trigger blocks: the first
// (x 2700..2900) ends step 0, the second (x 8500..8700) ends step 2.
#include <cstdint>

#include "actors/actor.h"

// The top edge at which the stage's pans hold the view: the level's lowest
// view (800 - 541), so the floor at y 720 and everyone on it are in sight.
inline constexpr float floor_view_top = 259;

// Step 0: the opening area with a held camera, the mid-stage boss created.
void run_stage_1_opening();
// Step 1: reactor waves, then the arena fight with the mid-stage boss.
void run_stage_1_reactor_waves();
// Step 2: the scrolling run through formations.
void run_stage_1_scrolling_run();
// Step 3: the stage boss's arena, ending in the stage clear.
void run_stage_1_boss_arena();

// Calls in which the step timer is a multiple of n (timer 0 included).
bool every_steps(std::int32_t n);

// The mid-stage boss (SceneState.script_var1); slot 0 while there is none.
Actor& mid_stage_boss();
// Starts `anim` on the mid-stage boss; nothing while its slot is 0, so no
// write ever lands in the empty slot 0.
void set_mid_stage_boss_anim(float anim);
