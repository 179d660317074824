#include "physics/motion.h"

// Stand-in until motion is built.
void move_actors() {}
