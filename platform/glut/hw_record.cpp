// Game thread: drawing that involves a hardware image is recorded into the
// batch of the frame being composed instead of being drawn.
#include <cstdio>
#include <unordered_map>

#include "hw_handoff.h"
#include "hw_queue.h"
#include "rt_display.h"

namespace {

struct Recorder {
    HwBatch batch;
    // Images the display side holds, with the software generation it got.
    std::unordered_map<std::uint64_t, std::uint64_t> sent;
    bool noted = false;
    bool used = false;  // anything ever recorded
};

Recorder recorder;

bool display_side() {
    if (hw_display_ready()) return true;
    if (!recorder.noted) {
        recorder.noted = true;
        std::fprintf(stderr, "DEZUZI RAR: hardware images are drawn in software (%s)\n",
                     hw_unready_reason().c_str());
    }
    return false;
}

bool fits(const RtImage& image) {
    return image.width <= hw_max_texture_size() && image.height <= hw_max_texture_size();
}

bool is_screen(const RtImage& image) { return rt_image_lookup(rt_image_screen()) == &image; }

// A hardware image is uploaded once; it changes on the display side from
// then on. A software image goes again whenever software drawing changed it.
void send(const RtImage& image) {
    const auto known = recorder.sent.find(image.serial);
    if (known != recorder.sent.end() && (image.mode == rt_mode_hardware || known->second == image.generation)) return;
    HwCommand c;
    c.op = HwOp::upload;
    c.dest = image.serial;
    c.width = image.width;
    c.height = image.height;
    c.picture = static_cast<std::uint32_t>(recorder.batch.pictures.size());
    recorder.batch.pictures.push_back(image.pixels);
    recorder.batch.commands.push_back(c);
    recorder.sent[image.serial] = image.generation;
}

// A draw goes to the display side when its destination is a hardware image,
// or when a hardware image is drawn onto the screen (the hardware layer).
bool takes(const RtImage& source, const RtImage& dest) {
    if (!fits(source) || !fits(dest)) return false;
    if (dest.mode == rt_mode_hardware) return true;
    return source.mode == rt_mode_hardware && is_screen(dest);
}

HwCommand draw_command(HwOp op, const RtImage& source, const RtImage& dest, bool smooth) {
    send(source);
    HwCommand c;
    c.op = op;
    c.smooth = smooth;
    c.blend = dest.blend;
    c.source = source.serial;
    c.width = dest.width;
    c.height = dest.height;
    if (dest.mode == rt_mode_hardware) {
        send(dest);
        c.dest = dest.serial;
    }
    return c;
}

}  // namespace

bool hw_put_image(const RtImage& source, RtImage& dest, const HwRect& dest_rect, const HwRect& source_rect,
                  bool smooth) {
    if (!display_side() || !takes(source, dest)) return false;
    HwCommand c = draw_command(HwOp::put, source, dest, smooth);
    c.dest_rect = dest_rect;
    c.source_rect = source_rect;
    recorder.batch.commands.push_back(c);
    return true;
}

bool hw_map_triangle(const RtImage& source, RtImage& dest, const RtTriangle& source_points,
                     const RtTriangle& dest_points, std::int32_t alpha, bool smooth) {
    if (!display_side() || !takes(source, dest)) return false;
    HwCommand c = draw_command(HwOp::triangle, source, dest, smooth);
    c.source_points = source_points;
    c.dest_points = dest_points;
    c.alpha = alpha;
    recorder.batch.commands.push_back(c);
    return true;
}

bool hw_set_alpha(RtImage& image, std::int32_t alpha, rt_color32 low, rt_color32 high) {
    if (!display_side() || !fits(image)) return false;
    send(image);
    HwCommand c;
    c.op = HwOp::set_alpha;
    c.dest = image.serial;
    c.width = image.width;
    c.height = image.height;
    c.alpha = alpha;
    c.low = low;
    c.high = high;
    recorder.batch.commands.push_back(c);
    return true;
}

bool hw_cls(RtImage& image, rt_color32 colour) {
    if (!display_side() || !fits(image)) return false;
    // The clear covers every pixel: no upload needed first.
    recorder.sent[image.serial] = image.generation;
    HwCommand c;
    c.op = HwOp::clear;
    c.dest = image.serial;
    c.width = image.width;
    c.height = image.height;
    c.low = colour;
    recorder.batch.commands.push_back(c);
    return true;
}

void hw_image_freed(const RtImage& image) {
    if (recorder.sent.erase(image.serial) == 0) return;
    HwCommand c;
    c.op = HwOp::drop;
    c.dest = image.serial;
    recorder.batch.commands.push_back(c);
}

void hw_frame_done() {
    // Until something goes to the display side there is no layer to keep up
    // to date; from then on every frame clears it, drawn onto or not.
    recorder.used = recorder.used || !recorder.batch.commands.empty();
    if (!recorder.used) return;
    recorder.batch.order = rt_display_order();
    const std::size_t commands = recorder.batch.commands.size();
    hw_hand_over(std::move(recorder.batch));
    recorder.batch = HwBatch{};
    recorder.batch.commands.reserve(commands);  // the next frame is much alike
}
