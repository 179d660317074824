#pragma once
// A slanted band of pale yellow light over a stretch of the world, drawn
// row by row onto the current destination; its brightness pulses slowly.
// Nothing in the frame render calls it.

// The pulse, kept from one drawing to the next.
struct LightPulse {
    float intensity;
    float rising;  // -1 while brightening, 0 while dimming
    float ticks;   // since the last turn
    float last_clock;  // game_clock of the last tick
};

extern LightPulse light_pulse;

// x is the world x where the stretch begins and w its width. Unless the
// stretch, widened by 30 pixels each side, overlaps the camera's view,
// nothing happens. Otherwise the pulse ticks once per game_clock value
// (intensity between 1.7 and 2.6, turning every 300 ticks), x becomes
// screen x (x - Camera.left, left in the caller's variable) and the shaft
// is drawn over the whole screen height, leaning left as it goes down and
// fading toward the bottom.
void draw_light_shaft(float& x, float& w);
