#pragma once
// Rewriting the alpha of an image's pixels by colour range.
#include <cstdint>

#include "rt_image.h"

// Sets the alpha byte of every pixel of `image` whose blue, green, red and
// alpha bytes each lie between the corresponding bytes of `low` and `high`
// (both ends included) to `alpha`; the colour bytes are kept. An alpha
// outside 0..255 is refused with error 5 and changes nothing; an image
// handle that names no image raises error 258.
void rt_set_alpha(std::int32_t alpha, rt_color32 low, rt_color32 high, rt_image image,
                  rt_where where = rt_where::current());
