// Creating, copying, freeing and measuring images; colour values.
#include <cmath>
#include <new>

#include "image_store.h"
#include "rt_image.h"

namespace {

// Only the two modes are accepted; every other number makes the callers below raise an illegal
// function call.
bool valid_mode(std::int32_t mode) { return mode == rt_mode_software || mode == rt_mode_hardware; }

// Clamps to 0..255 and rounds to the nearest whole value, for example 300 gives 255, -3 gives 0
// and 254.6 gives 255.
std::uint32_t channel(double v) {
    if (!(v > 0.0)) return 0;  // also NaN
    if (v >= 255.0) return 255;
    return static_cast<std::uint32_t>(std::nearbyint(v));  // ties to even
}

}  // namespace

// Width, height and mode are checked before any memory is taken, so a refused size never reaches
// the allocation.
rt_image rt_new_image(std::int32_t width, std::int32_t height, std::int32_t mode, rt_where where) {
    if (width < 1 || height < 1 || !valid_mode(mode)) {
        rt_error(rt_err_illegal_function_call, where);
        return rt_no_image;
    }
    RtImage image;
    image.width = width;
    image.height = height;
    image.mode = mode;
    try {
        // A new image is transparent black.
        image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
        image.all_clear = true;
    } catch (const std::bad_alloc&) {
        rt_error(rt_err_out_of_memory, where);
        return rt_no_image;
    }
    // The image moves into the store, which owns it from here; the caller gets only the handle.
    return rt_image_add(std::move(image));
}

// The source is checked before the mode, so a bad handle is reported even when the mode is also
// wrong.
rt_image rt_copy_image(rt_image source, std::int32_t mode, rt_where where) {
    const RtImage* from = rt_image_checked(source, where);
    if (from == nullptr) return rt_no_image;
    if (!valid_mode(mode)) {
        rt_error(rt_err_illegal_function_call, where);
        return rt_no_image;
    }
    RtImage copy;
    try {
        copy = *from;  // pixels and text state
    } catch (const std::bad_alloc&) {
        rt_error(rt_err_out_of_memory, where);
        return rt_no_image;
    }
    // Everything but the mode comes from the source, so a software image copied with mode 33
    // becomes a hardware image with the same pixels.
    copy.mode = mode;
    return rt_image_add(std::move(copy));
}

void rt_free_image(rt_image image, rt_where where) {
    if (rt_image_checked(image, where) == nullptr) return;
    // The screen and the destination must outlive every drawing call that
    // finds them implicitly; freeing either is refused.
    if (image == rt_image_screen() || image == rt_dest_image()) {
        rt_error(rt_err_illegal_function_call, where);
        return;
    }
    rt_image_remove(image);
}

// A bad handle has already been reported by rt_image_checked; 0 is returned so the caller can go
// on.
std::int32_t rt_get_image_width(rt_image image, rt_where where) {
    const RtImage* found = rt_image_checked(image, where);
    return found == nullptr ? 0 : found->width;
}

std::int32_t rt_get_image_height(rt_image image, rt_where where) {
    const RtImage* found = rt_image_checked(image, where);
    return found == nullptr ? 0 : found->height;
}

// Alpha is fixed at 255, so the colour is opaque.
rt_color32 rt_make_rgb(double r, double g, double b) { return rt_make_rgba32(channel(r), channel(g), channel(b), 255); }

rt_color32 rt_make_rgba(double r, double g, double b, double a) {
    return rt_make_rgba32(channel(r), channel(g), channel(b), channel(a));
}

// Unlike the functions above, a bad handle raises no error here; it just gives nullptr.
std::uint32_t* rt_image_pixels(rt_image image) {
    RtImage* found = rt_image_lookup(image);
    if (found == nullptr) return nullptr;
    // Marked as changed before the pointer is handed out, because the caller may write through it.
    rt_image_changed(*found);  // taken for writing
    return found->pixels.data();
}
