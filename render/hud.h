#pragma once
// The head-up display on the current destination (the screen image), in
// screen pixels: the arms-menu picture while the scene id is 0, and the
// in-stage display while hud_on is -1 and the scene is in play mode.
//
// It writes shared data: spare lives above 50 cut GameRecord.lives and
// GameRecord.start_lives to 50, and negative hit points of the character
// hit last become 0.
void draw_hud();
