#pragma once
// The game's main procedure. The real backend runs it on the game thread
// once the window thread is up; it ends the program through rt_end.
void game_main();

// Ends the program at once (no prompt), closing the window.
[[noreturn]] void rt_end(int status = 0);
