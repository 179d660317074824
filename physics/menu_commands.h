#pragma once
// In menu scenes the step's controls become one menu command for the scene
// director. Left and right each pause the game thread 0.2 s, which paces
// horizontal moves while they are held.
#include "physics/player_input.h"

// Tests A, B, C, D, left, right, up, down in that order, each on the value
// 1 exactly; a later match overwrites an earlier one. Never clears
// menu_input.command. A button still down from before the scene load that
// opened the menu counts as not pressed (menu_button_hold.h).
void write_menu_command(ControlValues values);
