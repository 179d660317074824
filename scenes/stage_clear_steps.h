#pragma once
// The stage clear's steps (stage_clear.cpp runs one per call) and what
// they share.
//
// SceneState.script_var1: the scene panel's slot (found as the bonus game
// begins); script_var2, script_var3: the two walkers' slots; script_var4:
// the panel's picture toggle; script_var5: the points of the bonus game.
#include <cstdint>

#include "actors/actor.h"

// Step 1: the bonus game with the two walkers.
void run_stage_clear_bonus_game();
// Step 2: the result by the points.
void run_stage_clear_result();

// Only the clear of stage 1 (5.1) adds the progress marks.
bool is_first_stage_clear();
// The scene panel (P), in slot script_var1.
Actor& stage_clear_panel();
// The panel shows the arm that one of the player's hands holds.
bool player_holds_panel_arm();
void play_sound_effect(std::int16_t n);
