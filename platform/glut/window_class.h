#pragma once
// The window's WM_CLASS (instance "dezuzirar", class "DezuziRar"), which
// FreeGLUT leaves unset: docks and taskbars group the window and match it
// to a desktop entry by it, and window-manager rules find it by it.

// Window thread, with the window's context current, right after the
// window is created.
void window_name_class();
