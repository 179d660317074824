#pragma once
// Time: the clock of the backend (real milliseconds, or the virtual clock of
// the headless backend) read as the time of day.
#include <cstdint>

// Seconds since local midnight, 0 <= t < 86400, rounded to the given
// accuracy (0.001 gives whole milliseconds; ties to even; an accuracy of 0
// or less gives the raw millisecond reading). Without an accuracy the
// reading steps in 1/18.2 s, as the classic PC timer did.
double rt_timer(double accuracy);
double rt_timer();

// Waits about `seconds`: slices of 9 ms while 10 ms or more remain, then the
// rest rounded to whole milliseconds, at least 1 ms (so every call sleeps).
void rt_delay(double seconds);

// Waits the given whole seconds or until a key is pressed (0 or less: until
// a key), polling every 10 ms.
void rt_sleep(std::int32_t seconds);
