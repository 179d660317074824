#pragma once
// The current scene's own drawing over the screen image, after the head-up
// display. Five sections, each with its own condition, tested in this order
// on every call; several may draw in one frame.
//
// The only state it keeps is the gallery's done latch in
// SceneState.script_var5. In the room it leaves the screen's foreground
// colour at RGB(230, 230, 255); the screen's font is GameRecord.font_large
// again on return.
void draw_scene_overlay();

// The sections, in the order draw_scene_overlay tests them.
void draw_play_gauge();        // play mode: the gauge bar at the top right
void draw_stage_clear_bars();  // stage clear (5.x), step 1: draining gauge and counter
void draw_title_labels();      // title, step 1, from step timer 61: three kana labels
void draw_gallery_strip();     // gallery, step 2: one box per item, the current one lit
void draw_arm_viewer();        // room: the pose's arm icon, pose number, arms owned
