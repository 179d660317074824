#pragma once
// Tiled blocks of the world, painted from the tile sheet in layers(1) onto
// the current destination. Nothing in the frame render calls it.

// Blocks of types 1, 2 and 5 that overlap the camera's view, each from the
// sheet rectangle its inner box names, clipped to the view. The destination
// rectangles are world coordinates, not shifted by the camera.
void draw_blocks_in_view();
