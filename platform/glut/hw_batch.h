#pragma once
// Hardware drawing as the game thread records it for the window thread:
// one batch per presented frame, each carried out in order, whether or not
// its frame is ever shown.
#include <cstdint>
#include <vector>

#include "big_pages.h"
#include "hw_queue.h"
#include "rt_display.h"

enum class HwOp : std::uint8_t {
    upload,     // the image's picture from the game thread (a copy)
    drop,       // the image was freed
    put,        // rt_put_image
    triangle,   // rt_map_triangle(_faded)
    set_alpha,  // rt_set_alpha
    clear,      // rt_cls
};

// The destination that stands for the screen's hardware layer.
constexpr std::uint64_t hw_layer = 0;

struct HwCommand {
    HwOp op = HwOp::put;
    bool smooth = false;
    bool blend = true;             // the destination's blending
    std::uint64_t dest = hw_layer;  // an image serial, or hw_layer
    std::uint64_t source = 0;       // image serial of put and triangle
    std::int32_t width = 0;         // of the destination (or uploaded picture)
    std::int32_t height = 0;
    std::int32_t alpha = -1;        // triangle: stand-in alpha; set_alpha: the new alpha
    rt_color32 low = 0;             // set_alpha: the range; clear: the colour
    rt_color32 high = 0;
    HwRect dest_rect{};
    HwRect source_rect{};
    RtTriangle dest_points{};
    RtTriangle source_points{};
    std::uint32_t picture = 0;      // upload: index into HwBatch::pictures
};

struct HwBatch {
    std::uint64_t frame = 0;  // order number of the frame it goes with
    RtDisplayOrder order = RtDisplayOrder::hardware_then_software;
    std::vector<HwCommand> commands;
    std::vector<PixelBuffer> pictures;
};
