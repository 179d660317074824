#pragma once
// The drawing passes of the display side, each onto a bound-ready target.
// Window thread only, with the window's context current.
#include "hw_batch.h"
#include "hw_gpu_image.h"

// rt_put_image and rt_map_triangle from `source` onto `target` (a render
// target holding premultiplied alpha).
void hw_pass_put(const HwCommand& c, const GpuSource& source, GpuImage& target);
void hw_pass_triangle(const HwCommand& c, const GpuSource& source, GpuImage& target);
// rt_set_alpha on the image, whichever alpha it holds.
void hw_pass_alpha(const HwCommand& c, GpuImage& image);
// An uploaded (straight alpha) image becomes a premultiplied render target.
void hw_pass_premultiply(GpuImage& image);
