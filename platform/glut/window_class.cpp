#include "window_class.h"

#include <GL/glx.h>
#include <X11/Xutil.h>

void window_name_class() {
    // GLUT keeps its connection to itself; the current context's display
    // and drawable are that connection and the window.
    Display* x = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (x == nullptr || window == None) return;
    char instance[] = "dezuzirar";
    char class_name[] = "DezuziRar";
    XClassHint hint{instance, class_name};
    XSetClassHint(x, window, &hint);
    XFlush(x);
}
