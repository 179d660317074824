// Ending the program: the backend closes the window (or, headless, throws).
#include "backend.h"
#include "rt_program.h"

void rt_end(int status) { backend_exit(status); }
