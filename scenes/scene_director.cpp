#include "scenes/scene_director.h"

// Stand-in until the scene director is built.
void run_scene_script() {}
