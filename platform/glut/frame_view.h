#pragma once
// The shown frame as an OpenGL 1.x texture, drawn into the window.
// Window thread only, with the window's context current.
#include <cstdint>

#include "frame_handoff.h"
#include "window_requests.h"

struct ViewRect {
    int x = 0;  // from the window's left
    int y = 0;  // from the window's top
    int width = 0;
    int height = 0;
};

// Loads the GL entry points; false when that fails.
bool frame_view_init();

// Uploads the frame when it is not the one already uploaded.
void frame_view_update(const FrameSlot* frame);

// The order number of the uploaded frame; 0 before any.
std::uint64_t frame_view_order();

// Where a frame of the given size goes in a window of the given size:
// stretched over the whole window, or scaled with its aspect kept and
// centred.
ViewRect frame_view_rect(std::int32_t frame_width, std::int32_t frame_height, int window_w, int window_h,
                         bool stretch);

// Clears the window to black and draws the uploaded frame.
void frame_view_draw(int window_w, int window_h, const FullscreenState& fullscreen);
