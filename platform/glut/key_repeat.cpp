/*
 * Asks the X keyboard extension for detectable auto-repeat, and logs when there is no connection
 * or the server refuses it.
 */
#include "key_repeat.h"

#include <X11/XKBlib.h>

#include "rt_log.h"

bool key_repeat_make_detectable(Display* x) {
    Bool supported = False;
    const bool on = x != nullptr && XkbSetDetectableAutoRepeat(x, True, &supported) && supported;
    if (!on)
        rt_log_library("X keyboard", "no detectable auto-repeat: held keys are told from their repeats by GLUT");
    return on;
}
