#include "actors/animation.h"

// Stand-in until animation control is built.
void animate_actors() {}
