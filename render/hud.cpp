#include "render/hud.h"

// Stand-in until the head-up display is built: draws nothing.
void draw_hud() {}
