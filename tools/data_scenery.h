#pragma once
#include <filesystem>

// The background pictures the scenes load from "dezuzirar/": bg0 (menus),
// bg1a (stage sky, spread over the world), bg1b (stage scenery, one to one
// with the world), bg1c (foreground grass bands), bed (the room, spread)
// and bed2 (the room's foreground). PNG content under ".imf" names.
void write_scenery(const std::filesystem::path& folder);
