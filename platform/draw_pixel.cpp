// Whole-image clears and single pixels on the current destination.
#include <algorithm>

#include "hw_queue.h"
#include "image_store.h"
#include "pixel_blend.h"
#include "put_rows.h"
#include "rt_draw.h"

void rt_cls(std::int32_t method, rt_color32 colour, rt_where where) {
    RtImage* img = rt_dest();
    if (img == nullptr) return rt_error(rt_err_invalid_handle, where);
    // Methods 1 and 2 clear a graphics or text viewport; this platform has
    // neither, so they clear the whole image like method 0.
    if (method < 0 || method > 2) return rt_error(rt_err_illegal_function_call, where);
    // A clear sets the colour as it is, alpha included: that is how the
    // screen becomes transparent between frames.
    if (img->mode != rt_mode_hardware || !hw_cls(*img, colour)) {
        fill_row(img->pixels.data(), img->pixels.size(), colour);
        img->all_clear = colour == 0;
    }
    img->cursor_row = 1;
    img->cursor_column = 1;
}

void rt_plot_pixel(std::int32_t x, std::int32_t y, rt_color32 colour) {
    RtImage* img = rt_dest();
    if (img == nullptr || x < 0 || y < 0 || x >= img->width || y >= img->height) return;
    blend_pixel(img->pixels[static_cast<std::size_t>(y) * img->width + x], colour, img->blend);
}
