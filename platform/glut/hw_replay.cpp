// Window thread: the recorded batches carried out in order, and the
// hardware layer shown with the frame.
#include <GL/glew.h>

#include <unordered_map>
#include <vector>

#include "hw_display.h"
#include "hw_handoff.h"
#include "hw_passes.h"
#include "hw_programs.h"

namespace {

// Holds the window thread's GPU state. `ready` is set only once the programs build, `order` is
// taken from the last batch carried out, and `due` holds the batches taken for one frame.
struct DisplaySide {
    bool ready = false;
    std::unordered_map<std::uint64_t, GpuImage> images;  // by image serial
    GpuImage layer;  // the screen's hardware layer of the last batch
    RtDisplayOrder order = RtDisplayOrder::hardware_then_software;
    std::vector<HwBatch> due;
};

DisplaySide side;

GpuImage& target_of(const HwCommand& c) {
    // An unknown serial gets an empty entry from operator[], and the check below allocates it.
    GpuImage& image = c.dest == hw_layer ? side.layer : side.images[c.dest];
    // A missing texture or a size change reallocates the image and clears it to transparent zero,
    // so whatever it held before is lost; zero is the same premultiplied or not.
    if (image.texture == 0 || image.width != c.width || image.height != c.height) {
        // The layer, or an image that a clear makes: no picture yet.
        gpu_allocate(image, c.width, c.height, nullptr);
        image.premultiplied = true;
        if (gpu_bind_target(image)) {
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    return image;
}

void draw(const HwCommand& c) {
    const auto found = side.images.find(c.source);
    // A source that was never uploaded, or has since been dropped, makes the draw do nothing.
    if (found == side.images.end() || found->second.texture == 0) return;
    const GpuImage& from = found->second;  // stays put when the table grows
    GpuImage& target = target_of(c);
    hw_pass_premultiply(target);
    // Drawn onto itself: read from a copy.
    const GpuSource source = &from == &target ? gpu_copy(target) : gpu_source(from);
    if (!gpu_bind_target(target)) return;
    if (c.op == HwOp::put) {
        hw_pass_put(c, source, target);
    } else {
        hw_pass_triangle(c, source, target);
    }
}

void clear(const HwCommand& c) {
    GpuImage& image = target_of(c);
    image.premultiplied = true;
    if (!gpu_bind_target(image)) return;
    // The clear colour is premultiplied: each channel is scaled by alpha. For example, 0x80FF0000
    // gives alpha 128/255 ≈ 0.502, red ≈ 0.502, and green and blue 0.
    const float a = static_cast<float>(c.low >> 24) / 255.0f;
    const auto channel = [a](rt_color32 v, int shift) { return static_cast<float>(v >> shift & 255u) / 255.0f * a; };
    glClearColor(channel(c.low, 16), channel(c.low, 8), channel(c.low, 0), a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void carry_out(const HwCommand& c, const HwBatch& batch) {
    switch (c.op) {
    case HwOp::upload: {
        GpuImage& image = side.images[c.dest];
        // The picture index points into this same batch's pictures, where the recorder stored the
        // image's pixels. Those pixels are not premultiplied.
        gpu_allocate(image, c.width, c.height, batch.pictures[c.picture].data());
        image.premultiplied = false;
        break;
    }
    case HwOp::drop: {
        const auto found = side.images.find(c.dest);
        // Dropping a serial the display side never held is ignored.
        if (found == side.images.end()) break;
        gpu_release(found->second);
        side.images.erase(found);
        break;
    }
    case HwOp::put:
    case HwOp::triangle: draw(c); break;
    case HwOp::set_alpha: {
        const auto found = side.images.find(c.dest);
        // Changing the alpha of an image with no texture does nothing.
        if (found != side.images.end() && found->second.texture != 0) hw_pass_alpha(c, found->second);
        break;
    }
    case HwOp::clear: clear(c); break;
    }
}

// Each frame's layer holds only what that frame drew onto the screen.
void clear_layer() {
    if (side.layer.texture == 0 || !gpu_bind_target(side.layer)) return;
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Only the last batch's layer is shown: the others draw onto the canvas
// and the images alone.
void carry_out_batches() {
    for (std::size_t b = 0; b < side.due.size(); ++b) {
        const HwBatch& batch = side.due[b];
        // Only the last batch is shown. With three batches due, the first two update images and
        // skip every command aimed at the layer; the layer is cleared, then the third batch draws
        // onto it.
        const bool shown = b + 1 == side.due.size();
        if (shown) clear_layer();
        for (const HwCommand& c : batch.commands) {
            if (shown || c.dest != hw_layer) carry_out(c, batch);
        }
        // Each batch overwrites the order, so the last one decides how the layer is stacked.
        side.order = batch.order;
    }
    // Resets the framebuffer, program, blending and texture, so the window's own drawing
    // afterwards starts from the defaults.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

void hw_display_init() {
    // Render targets need OpenGL 3.0. When setup fails, `ready` stays false and the maximum size
    // is reported as 0.
    if (!GLEW_VERSION_3_0) {
        hw_set_display_ready(false, 0, "OpenGL 3.0 render targets are missing");
        return;
    }
    std::string error;
    if (!hw_programs_build(error)) {
        hw_set_display_ready(false, 0, error);
        return;
    }
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    side.ready = true;
    hw_set_display_ready(true, max_size, "");
}

const FrameSlot* hw_take_frame(FrameHandoff& frames) {
    // `due` is emptied before and after, so no batch carries over into the next frame. When the
    // display side is not ready, batches are taken and thrown away without being carried out.
    side.due.clear();
    const FrameSlot* frame = hw_take_newest(frames, side.due);
    if (side.ready && !side.due.empty()) carry_out_batches();
    side.due.clear();
    return frame;
}

void hw_draw_layer(const ViewRect& r, bool smooth, bool above_screen) {
    if (side.layer.texture == 0) return;
    // The layer is drawn in exactly one of the two calls: below the screen for
    // hardware_then_software, and above it for software_then_hardware.
    if ((side.order == RtDisplayOrder::software_then_hardware) != above_screen) return;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, side.layer.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the layer is premultiplied
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2i(r.x, r.y);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2i(r.x + r.width, r.y);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2i(r.x + r.width, r.y + r.height);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2i(r.x, r.y + r.height);
    glEnd();
    // Blending and texturing are turned back off, so the window's later drawing is not affected.
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}
