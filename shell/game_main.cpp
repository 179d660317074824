#include <string>

#include "platform/rt_log.h"
#include "platform/rt_program.h"
#include "platform/rt_time.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

// Milliseconds since a raw clock reading (seconds of the day), across
// midnight.
double millis_since(double start) {
    double seconds = rt_timer(0) - start;
    if (seconds < 0) seconds += 86'400.0;
    return seconds * 1000.0;
}

}  // namespace

void game_main() {
    // The start-up's own time (loading to the title's first frame), for
    // whoever asks for the details.
    const double started = rt_timer(0);
    start_up();
    run_main_iteration();
    rt_log_library("game", "first frame " + std::to_string(static_cast<long>(millis_since(started))) +
                               " ms after start-up began");
    while (quit_flag != 1.0f) run_main_iteration();
    shut_down();
}
