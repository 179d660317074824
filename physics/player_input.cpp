#include "physics/player_input.h"

// Stand-in until input and player control are built.
void read_player_input() {}
