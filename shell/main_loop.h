#pragma once
// The main loop of the game, split so tests can drive it a frame at a time.

// Start-up: everything from the window title to the title scene, in order.
void start_up();

// One iteration: restore a missing player, pace the frame, run its logic
// steps, render it, then the full-screen key and Esc.
void run_main_iteration();

// The scheduler: one or two logic steps (frame_period / 0.016), each calling
// every subsystem's step procedure in their fixed order.
void run_logic_steps();

// After the loop: releases the layers' memory blocks and ends the program.
[[noreturn]] void shut_down();
void free_layer_memory();
