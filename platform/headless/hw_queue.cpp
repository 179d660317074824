// No display side here: hardware images draw in software at once, exactly
// like software images.
#include "hw_queue.h"

bool hw_put_image(const RtImage&, RtImage&, const HwRect&, const HwRect&, bool) { return false; }

bool hw_map_triangle(const RtImage&, RtImage&, const RtTriangle&, const RtTriangle&, std::int32_t, bool) {
    return false;
}

bool hw_set_alpha(RtImage&, std::int32_t, rt_color32, rt_color32) { return false; }

bool hw_cls(RtImage&, rt_color32) { return false; }

void hw_image_freed(const RtImage&) {}

void hw_frame_done() {}
