#pragma once
// The head-up display on the screen image: the arms-menu picture in the
// arms menu and the in-stage display while the player is in control.
void draw_hud();
