#pragma once
// The service thread: ticks every 16 ms to service the sound sources and,
// until the game's first rt_display, to present the screen image.
void service_thread_start();
