#include "render/frame_render.h"

#include "platform/rt_display.h"

// Stand-in until the frame render is built: presents the screen as it is.
void render_frame() { rt_display(); }
