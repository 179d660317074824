#include "platform/rt_program.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

void game_main() {
    start_up();
    do {
        run_main_iteration();
    } while (quit_flag != 1.0f);
    shut_down();
}
