#pragma once
// The game's log, on stderr.
//
// A notice is a line for the player: "DEZUZI RAR: " and the text. The
// libraries under the platform (the sound output's) speak through the log
// too, but only when the environment variable DEZUZI_VERBOSE is set to
// anything but "" or "0": without it a player reads the game's own lines,
// not the libraries' search for a device that is not there.
#include <string_view>

void rt_log_notice(std::string_view text);

// Whether DEZUZI_VERBOSE asks for the libraries' messages (read once).
bool rt_log_verbose();

// A message of `library`, shown after its name when verbose. A line end at
// its end is dropped.
void rt_log_library(std::string_view library, std::string_view text);
