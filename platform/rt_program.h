#pragma once
// The game's main procedure. The real backend runs it on the game thread
// once the window thread is up; it ends the program through rt_end.
void game_main();

// Asked on the first thread before the window opens: whether the game can
// start in the working directory. When it cannot, it has said why on
// stderr and the program ends with status 1.
bool game_can_start();

// Ends the program at once (no prompt), closing the window.
[[noreturn]] void rt_end(int status = 0);
