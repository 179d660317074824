/*
 * Sets the WM_CLASS hint on GLUT's own connection and flushes it at once, doing nothing for a null
 * display or window.
 */
#include "window_class.h"

#include <X11/Xutil.h>

void window_name_class(Display* x, Window window) {
    if (x == nullptr || window == None) return;
    char instance[] = "dezuzirar";
    char class_name[] = "DezuziRar";
    XClassHint hint{instance, class_name};
    XSetClassHint(x, window, &hint);
    XFlush(x);
}
