#pragma once
// Reads one scan code a step and turns keys and joystick into the player's controls or a menu command.
void read_player_input();
