#pragma once
// Holds each displayed frame to its period and keeps the game clock.
//
// Called once at start-up to prime the clocks, then at the top of every
// main-loop iteration. On return step_dt is the fixed 0.016 s step and
// game_clock the previous frame's end of wait plus that step; frame_period
// is 0.016 s, or 0.032 s (two logic steps a frame) while frames run late.
void pace_frame();
