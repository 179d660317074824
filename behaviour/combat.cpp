#include "behaviour/combat.h"

// Stand-in until combat is built.
void resolve_combat_hits() {}
