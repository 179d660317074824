#pragma once
// The lists of used slots of the four pools, rebuilt first in every logic
// step: entries 1..n hold the used slots in rising order, then zeros, so
// every list ends with a 0 (entry 101 always is one).
//
// The counts differ on purpose: active_character_count is the number
// listed, the other three are one more, so loops from 1 to those counts
// reach the terminating 0 (slot 0, always free) once.
void build_active_lists();
