#pragma once
// Draws the frame the logic steps left and presents it.
void render_frame();
