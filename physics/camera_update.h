#pragma once
// The camera step, last in every logic step: keeps the player inside the
// confinement box, then either pans toward the ordered target or follows
// the player (centred horizontally, between half and three quarters of the
// view height), and clamps the view to the level or to custom bounds.
// Reads Camera.width and Camera.height as they are (a zoom changes them).
// May move the player (characters(1)); never changes velocities.
void update_camera();
