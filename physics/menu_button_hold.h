#pragma once
// A button (A, B, C or D, key or joystick) that is down when a scene load
// opens a menu writes no menu command until it has been released once.
// Otherwise the press that confirmed one menu, still held when the next one
// appears, would confirm that one too at once: each choice is made in the
// scene that shows it. Directions are paced by their own pauses and are
// not held back; scene changes without a load keep their own rules.
#include <array>

#include "physics/player_input.h"

// Per button A, B, C, D: its press from before the load still goes on.
struct MenuButtonHold {
    std::array<bool, 4> held_back;
};
extern MenuButtonHold menu_button_hold;

// The scene loader's last act. In menu mode every button held now (its
// hold counter running) is held back; a load into play holds back none.
void hold_back_buttons_down_at_load();

// Before the menu writer reads the step's values: a held-back button that
// is released is let go, one still down reads as not pressed.
void apply_menu_button_hold(ControlValues& values);
