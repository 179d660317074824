#pragma once
// Keeps the player confined, pans or follows, then clamps the view; last in every logic step.
void update_camera();
