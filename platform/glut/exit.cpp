// Ending the program from any thread.
//
// The process ends at once: the game thread, the window thread and the
// service thread may each be anywhere, so no static destructor runs (one
// could pull a table from under a thread still using it). Output streams
// are flushed, after the line that sums up the error reports not printed
// again; the X server closes the window with the connection.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "backend.h"
#include "rt_error.h"

void backend_exit(int status) {
    rt_error_print_repeat_summary();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
