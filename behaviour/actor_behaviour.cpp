#include "behaviour/actor_behaviour.h"

// Stand-in until actor behaviour is built.
void update_actor_behaviour() {}
