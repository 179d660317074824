/*
 * Keeps the newest frame in one OpenGL texture and draws it into the window, between the two
 * passes of the hardware layer. frame_view_init decides whether the texture may take any size.
 * frame_view_update uploads a frame only when its order number changes, growing the texture as
 * needed. frame_view_draw clears to black, maps the frame's part of the texture onto the rectangle
 * from frame_view_rect, and blends it by alpha. All of them share the file's texture state and
 * need the window thread with its context current.
 */
#include "frame_view.h"

#include <GL/glew.h>

#include <cmath>

#include "hw_display.h"

namespace {

// Plain OpenGL 1.x wants power-of-two textures: there the frame fills the
// top left corner of one (and smoothing may darken its last row and column
// a little). Where the GL takes any size, the texture is the frame's size.
struct FrameTexture {
    bool any_size = false;
    GLuint id = 0;
    std::int32_t tex_width = 0;
    std::int32_t tex_height = 0;
    std::int32_t width = 0;  // of the uploaded frame
    std::int32_t height = 0;
    std::uint64_t order = 0;  // 0: nothing uploaded yet
};

FrameTexture texture;

// With size limits the side is rounded up to a power of two, so 600 becomes 1024 after doubling
// through 512. With any_size the side is the frame's own.
std::int32_t texture_side(std::int32_t n) {
    if (texture.any_size) return n;
    std::int32_t p = 1;
    while (p < n) p *= 2;
    return p;
}

void ensure_texture_size(std::int32_t width, std::int32_t height) {
    const std::int32_t tw = texture_side(width);
    const std::int32_t th = texture_side(height);
    if (tw == texture.tex_width && th == texture.tex_height) return;
    // On a power-of-two GL the texture only grows, so a smaller frame reuses the larger texture
    // and frame_view_draw crops to it through u and v.
    if (!texture.any_size && tw <= texture.tex_width && th <= texture.tex_height) return;
    texture.tex_width = tw;
    texture.tex_height = th;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.tex_width, texture.tex_height, 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace

bool frame_view_init() {
    if (glewInit() != GLEW_OK) return false;
    texture.any_size = GLEW_VERSION_2_0 || GLEW_ARB_texture_non_power_of_two;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    return true;
}

void frame_view_update(const FrameSlot* frame) {
    // A null frame, or the frame already uploaded, leaves the texture as it is, so redrawing the
    // same frame costs no upload.
    if (frame == nullptr || frame->order == texture.order) return;
    texture.order = frame->order;
    texture.width = frame->width;
    texture.height = frame->height;
    // An empty frame still records its order and size, which makes frame_view_draw show only
    // black.
    if (frame->width <= 0 || frame->height <= 0) return;
    ensure_texture_size(frame->width, frame->height);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // 0xAARRGGBB words are the bytes B, G, R, A in memory.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame->width, frame->height, GL_BGRA, GL_UNSIGNED_BYTE,
                    frame->pixels.data());
}

std::uint64_t frame_view_order() { return texture.order; }

ViewRect frame_view_rect(std::int32_t frame_width, std::int32_t frame_height, int window_w, int window_h,
                         bool stretch) {
    if (stretch || frame_width <= 0 || frame_height <= 0) return {0, 0, window_w, window_h};
    // The smaller ratio fits the frame inside the window. A 320 by 240 frame in an 800 by 500
    // window scales by min(2.5, 2.083) to 667 by 500 and sits at x 66, y 0.
    const double scale = std::fmin(static_cast<double>(window_w) / frame_width,
                                  static_cast<double>(window_h) / frame_height);
    const int w = static_cast<int>(std::lround(frame_width * scale));
    const int h = static_cast<int>(std::lround(frame_height * scale));
    return {(window_w - w) / 2, (window_h - h) / 2, w, h};
}

void frame_view_draw(int window_w, int window_h, const FullscreenState& fullscreen) {
    glViewport(0, 0, window_w, window_h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, window_w, window_h, 0, -1, 1);  // window pixels, y down
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (texture.order == 0 || texture.width <= 0 || texture.height <= 0) return;

    const ViewRect r = frame_view_rect(texture.width, texture.height, window_w, window_h, fullscreen.mode == 1);
    const GLint filter = fullscreen.smooth ? GL_LINEAR : GL_NEAREST;
    // u and v limit the quad's texture coordinates to the frame's corner of a larger power-of-two
    // texture. With any-size textures both are 1.
    const float u = static_cast<float>(texture.width) / static_cast<float>(texture.tex_width);
    const float v = static_cast<float>(texture.height) / static_cast<float>(texture.tex_height);

    // The hardware layer gets the same rectangle before and after the frame, and hw_draw_layer
    // draws it only in the pass its display order picks.
    hw_draw_layer(r, fullscreen.smooth, false);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glEnable(GL_TEXTURE_2D);
    // The screen's alpha counts: what it leaves transparent shows the
    // hardware layer beneath (black where there is none).
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2i(r.x, r.y);
    glTexCoord2f(u, 0.0f);
    glVertex2i(r.x + r.width, r.y);
    glTexCoord2f(u, v);
    glVertex2i(r.x + r.width, r.y + r.height);
    glTexCoord2f(0.0f, v);
    glVertex2i(r.x, r.y + r.height);
    glEnd();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    hw_draw_layer(r, fullscreen.smooth, true);
}
