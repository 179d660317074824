#include "window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "backend.h"
#include "error_box.h"
#include "frame_progress.h"
#include "frame_view.h"
#include "hw_display.h"
#include "keyboard.h"
#include "window_class.h"
#include "window_requests.h"
#include "wm_fullscreen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto redraw_period = std::chrono::microseconds(1'000'000 / 60);

struct WindowState {
    std::thread::id thread;
    FrameHandoff frames;
    int width = window_width;
    int height = window_height;
    bool fullscreen = false;     // without a window manager: covering the screen
    bool wm_fullscreen = false;  // a window manager does it for us
    int windowed_x = 0;
    int windowed_y = 0;
    int windowed_w = window_width;
    int windowed_h = window_height;
    bool mouse_hidden = false;
    int cursor = GLUT_CURSOR_INHERIT;
    Clock::time_point next_tick;
};

WindowState window;

void schedule_tick();

void apply_fullscreen(const FullscreenState& wanted) {
    const bool on = wanted.mode > 0;
    if (window.wm_fullscreen) return wm_fullscreen_ask(on);
    // No window manager: the window itself covers the screen.
    if (on == window.fullscreen) return;
    window.fullscreen = on;
    if (on) {
        window.windowed_w = window.width;
        window.windowed_h = window.height;
        glutPositionWindow(0, 0);
        glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    } else {
        glutPositionWindow(window.windowed_x, window.windowed_y);
        glutReshapeWindow(window.windowed_w, window.windowed_h);
    }
}

void apply_changes() {
    // The window's own state first: a request taken after it is not undone
    // by a reading older than the request.
    wm_fullscreen_follow();
    WindowChanges changes = take_window_changes();
    if (changes.title) {
        glutSetWindowTitle(changes.title->c_str());
        glutSetIconTitle(changes.title->c_str());
    }
    if (changes.fullscreen) apply_fullscreen(*changes.fullscreen);
    if (changes.hide_mouse) window.mouse_hidden = true;
    // The pointer comes back while a box waits for a click.
    const int cursor = window.mouse_hidden && !error_box_active() ? GLUT_CURSOR_NONE : GLUT_CURSOR_INHERIT;
    if (cursor != window.cursor) {
        glutSetCursor(cursor);
        window.cursor = cursor;
    }
}

void on_tick(int) {
    schedule_tick();
    keyboard_check_focus();
    apply_changes();
    frame_view_update(hw_take_frame(window.frames));
    glutPostRedisplay();
}

void schedule_tick() {
    window.next_tick += redraw_period;
    const auto now = Clock::now();
    if (window.next_tick < now) window.next_tick = now;  // no catching up in a burst
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(window.next_tick - now);
    glutTimerFunc(static_cast<unsigned>(wait.count()), on_tick, 0);
}

void on_display() {
    frame_view_draw(window.width, window.height, current_fullscreen());
    error_box_draw(window.width, window.height);
    glutSwapBuffers();
    note_frame_shown(frame_view_order());
}

void on_reshape(int w, int h) {
    window.width = w;
    window.height = h;
}

// exit() called anywhere (Xlib does on a lost display) ends the program
// like backend_exit, with the status given, before GLUT's own exit handler
// and the static destructors could pull things from under the window
// thread and the service thread.
void end_at_exit(int status, void*) { backend_exit(status); }

bool opened = false;

void on_close() { backend_exit(0); }

// FreeGLUT's fatal errors (no GLX, no visual): say so and end.
void on_glut_error(const char* format, va_list args) {
    std::fputs(opened ? "DEZUZI RAR: window error: " : "DEZUZI RAR could not open its window: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    backend_exit(1);
}

}  // namespace

void window_open(const std::string& initial_title) {
    window.thread = std::this_thread::get_id();
    // The game takes nothing from the command line, so GLUT gets none.
    char name[] = "dezuzirar";
    char* argv[] = {name, nullptr};
    int argc = 1;
    glutInitErrorFunc(on_glut_error);
    glutInit(&argc, argv);
    on_exit(end_at_exit, nullptr);  // after GLUT's own, so it runs first
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
    glutInitWindowSize(window_width, window_height);
    // Centred on the screen: without a window manager GLUT would leave it
    // one pixel off the top left corner.
    const int screen_w = glutGet(GLUT_SCREEN_WIDTH);
    const int screen_h = glutGet(GLUT_SCREEN_HEIGHT);
    window.windowed_x = screen_w > window_width ? (screen_w - window_width) / 2 : 0;
    window.windowed_y = screen_h > window_height ? (screen_h - window_height) / 2 : 0;
    glutInitWindowPosition(window.windowed_x, window.windowed_y);
    glutCreateWindow(initial_title.c_str());
    // GLUT keeps its X connection to itself; the new window's context is
    // current, and its display and drawable are that connection and the
    // window.
    Display* const x = glXGetCurrentDisplay();
    const Window x_window = glXGetCurrentDrawable();
    window_name_class(x, x_window);
    window.wm_fullscreen = wm_fullscreen_watch(x, x_window);
    if (!frame_view_init()) {
        std::fputs("DEZUZI RAR could not open its window: the OpenGL entry points did not load\n", stderr);
        backend_exit(1);
    }
    hw_display_init();
    glutDisplayFunc(on_display);
    glutReshapeFunc(on_reshape);
    glutCloseFunc(on_close);
    keyboard_register_callbacks(x, x_window);
    window.next_tick = Clock::now();
    schedule_tick();
    opened = true;
}

void window_run() {
    glutMainLoop();
    backend_exit(0);  // not reached: the window's end ends the program
}

bool on_window_thread() { return std::this_thread::get_id() == window.thread; }

FrameHandoff& window_frames() { return window.frames; }
