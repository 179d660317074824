#include "physics/camera_update.h"

// Stand-in until the camera is built.
void update_camera() {}
