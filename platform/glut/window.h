#pragma once
// The window thread: the process's first thread, owner of the FreeGLUT
// window and its OpenGL context. Other threads never call GLUT or GL; they
// leave requests (window_requests.h) and presented frames (the hand-off)
// that the window thread takes up on its next tick, about 60 times a second.
#include <string>

#include "frame_handoff.h"

constexpr int window_width = 960;
constexpr int window_height = 540;

// Opens the window: glutInit, the window itself, GLEW, the callbacks. Ends
// the program with a clear message when no window can be had.
void window_open(const std::string& initial_title);

// Runs the window's event loop; does not return (the program ends through
// backend_exit).
[[noreturn]] void window_run();

bool on_window_thread();

// Frames presented by the game (or by the service thread at start-up).
FrameHandoff& window_frames();
