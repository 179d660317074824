// The table of live images. Slot i carries the handle -(i + 2), so -1 never
// names an image. Freed slots are reused lowest first, which keeps handles
// small and the table from growing across scene loads.
#include "image_store.h"

#include <deque>

#include "hw_queue.h"
#include "image_preload.h"

namespace {

// A deque keeps every RtImage where it is while the table grows, so a
// pointer taken before creating another image stays valid.
std::deque<RtImage> images;
rt_image screen_handle = rt_no_image;
rt_image dest_handle = rt_no_image;
std::uint64_t last_serial = 0;

}  // namespace

RtImage* rt_image_lookup(rt_image handle) {
    if (handle > -2) return nullptr;
    const auto index = static_cast<std::size_t>(-static_cast<std::int64_t>(handle) - 2);
    if (index >= images.size() || !images[index].live) return nullptr;
    return &images[index];
}

RtImage* rt_image_checked(rt_image handle, rt_where where) {
    RtImage* image = rt_image_lookup(handle);
    if (image == nullptr) rt_error(rt_err_invalid_handle, where);
    return image;
}

RtImage* rt_dest() {
    RtImage* image = rt_image_lookup(dest_handle);
    if (image != nullptr) rt_image_changed(*image);
    return image;
}

rt_image rt_dest_image() { return dest_handle; }

void rt_image_set_screen(rt_image image) {
    screen_handle = image;
    dest_handle = image;
}

rt_image rt_image_screen() { return screen_handle; }

void rt_set_dest(rt_image image, rt_where where) {
    const rt_image target = image == 0 ? screen_handle : image;
    if (rt_image_checked(target, where) != nullptr) dest_handle = target;
}

rt_image rt_image_add(RtImage&& image) {
    image.live = true;
    image.serial = ++last_serial;
    image.generation = 0;
    std::size_t index = 0;
    while (index < images.size() && images[index].live) ++index;
    if (index == images.size()) {
        images.push_back(std::move(image));
    } else {
        images[index] = std::move(image);
    }
    return static_cast<rt_image>(-static_cast<std::int64_t>(index) - 2);
}

void rt_image_remove(rt_image handle) {
    RtImage* image = rt_image_lookup(handle);
    if (image == nullptr) return;
    hw_image_freed(*image);
    *image = RtImage{};  // gives the pixel memory back
}

void rt_images_reset() {
    image_preload_clear();
    images.clear();
    screen_handle = rt_no_image;
    dest_handle = rt_no_image;
}
