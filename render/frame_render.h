#pragma once
// Draws the frame the logic steps left and presents it: the world composed
// depth by depth on the canvas (never cleared), the camera's view of it
// scaled onto the screen, the screen furniture, the head-up display and the
// scene overlay; the screen is then cleared to transparent.
void render_frame();
