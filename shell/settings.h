#pragma once
// The settings and progress file "veltor.dat" and the joystick buttons.
void load_settings();
void save_settings();
