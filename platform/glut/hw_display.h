#pragma once
// The display side of hardware images: every hardware image, and every
// software picture drawn onto one, is an OpenGL texture; hardware images
// drawn onto are render targets (framebuffer objects) holding premultiplied
// alpha, so blending onto them matches software "over" compositing. The
// screen's hardware layer is one more render target, redrawn from each
// frame's batch and shown with the frame.
// Window thread only, with the window's context current.
#include "frame_handoff.h"
#include "frame_view.h"

// After GLEW: checks for what the display side needs (OpenGL 3.0: render
// targets, GLSL 1.30) and prepares its shader programs. Without them,
// hardware images are drawn in software (hw_queue.h).
void hw_display_init();

// Takes the newest frame, as FrameHandoff::take_newest does, after carrying
// out the hardware drawing of every frame presented up to it.
const FrameSlot* hw_take_frame(FrameHandoff& frames);

// Draws the hardware layer of the shown frame into `r` of the window
// framebuffer, when its display order puts it there: beneath the screen
// image (`above_screen` false) or over it.
void hw_draw_layer(const ViewRect& r, bool smooth, bool above_screen);
