#include "behaviour/projectile_motion.h"

// Stand-in until projectile motion is built.
void update_projectiles() {}
