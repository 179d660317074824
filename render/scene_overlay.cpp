#include "render/scene_overlay.h"

// Stand-in until the scene overlays are built: draws nothing.
void draw_scene_overlay() {}
