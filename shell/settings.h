#pragma once
// The settings and progress file "veltor.dat" and the joystick buttons.
//
// One line: the lives a run starts with, the owned-arms list as a quoted
// 200-character text and the full-screen flag, comma-separated, ended by
// CR LF (208 bytes with the defaults 4, "+1+2+" and 0).
#include <string_view>

inline constexpr std::string_view settings_file = "veltor.dat";
// Saves that replace the settings file go here first and are renamed over
// it once whole.
inline constexpr std::string_view settings_temp_file = "veltor.dat.new";

// Joystick buttons, then the file (created with the defaults when missing)
// and its full-screen flag.
void load_settings();

// Writes the three saved fields of game_record.
void save_settings();
