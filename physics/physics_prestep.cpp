#include "physics/physics_prestep.h"

// Stand-in until the physics pre-step is built.
void prestep_actor_physics() {}
