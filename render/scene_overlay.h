#pragma once
// The current scene's own drawing over the screen image (gauge, stage-clear
// bars, title labels, gallery strip, the room's arm viewer).
void draw_scene_overlay();
