/*
 * Paints tile blocks from the sheet in layers[1]. Each of blocks 1..100 with one of the three tile
 * types gets a destination rectangle from its corners and is skipped when it misses the camera
 * rectangle. Otherwise it is clipped to that rectangle, with its source rectangle trimmed by the
 * same amounts, and then put.
 */
#include "render/block_tiles.h"

#include <cstdint>

#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

bool is_tile(std::int16_t type) {
    return type == BlockType::tile_solid || type == BlockType::tile_one_way || type == BlockType::tile_backdrop;
}

struct Rect {
    float left, top, right, bottom;
};

void put_rect(const Rect& dest, const Rect& source) {
    // Edges stay floats through clipping and are rounded only here, so a fractional camera edge
    // shifts destination and source by the same fraction before rounding.
    rt_put_image(rt_cint32(dest.left), rt_cint32(dest.top), rt_cint32(dest.right), rt_cint32(dest.bottom),
                 layers[1].image, 0, rt_cint32(source.left), rt_cint32(source.top), rt_cint32(source.right),
                 rt_cint32(source.bottom), false);
}

// Each edge cut back to the view moves the same source edge with it.
void clip_to_view(Rect& dest, Rect& source) {
    if (dest.left < camera.left) {
        source.left += camera.left - dest.left;
        dest.left = camera.left;
    }
    if (dest.right > camera.right) {
        source.right -= dest.right - camera.right;
        dest.right = camera.right;
    }
    if (dest.top < camera.top) {
        source.top += camera.top - dest.top;
        dest.top = camera.top;
    }
    if (dest.bottom > camera.bottom) {
        source.bottom -= dest.bottom - camera.bottom;
        dest.bottom = camera.bottom;
    }
}

void draw_tile_block(const Block& b) {
    Rect dest;
    dest.left = b.top_left_x;
    dest.right = b.bottom_right_x;
    // The top is the higher of the two top corners: top_left_y 100, top_right_y 90 and box_h 32
    // give top 90 and bottom 122.
    dest.top = b.top_left_y < b.top_right_y ? b.top_left_y : b.top_right_y;
    dest.bottom = dest.top + static_cast<float>(b.box_h);
    // The comparisons are strict, so a rectangle that only touches a camera edge is skipped.
    if (!(dest.top < camera.bottom && dest.bottom > camera.top && dest.right > camera.left &&
          dest.left < camera.right)) {
        return;
    }
    Rect source{static_cast<float>(b.box_x), static_cast<float>(b.box_y), static_cast<float>(b.box_x + b.box_w),
                static_cast<float>(b.box_y + b.box_h)};
    clip_to_view(dest, source);
    put_rect(dest, source);
}

}  // namespace

void draw_blocks_in_view() {
    // Slot 0 is never read.
    for (std::size_t b = 1; b <= 100; ++b) {
        if (is_tile(blocks[b].type)) draw_tile_block(blocks[b]);
    }
}
