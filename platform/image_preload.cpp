// Pictures decoded on worker threads ahead of rt_load_image. Only pixels
// are made there; the image itself, and any report of a failure, come on
// the game thread when the picture is loaded, as without the hint.
#include <optional>

#include "file_preloader.h"
#include "image_preload.h"
#include "rt_image_load.h"

namespace {

FilePreloader<ImagePixels> preloader;

std::optional<ImagePixels> decode(const std::string& file) {
    ImagePixels out;
    std::string why;
    if (!image_load_file(file, out, why)) return std::nullopt;
    return out;
}

}  // namespace

void rt_preload_images(std::vector<std::string> files) { preloader.start(std::move(files), decode); }

bool image_preload_take(std::string_view file, ImagePixels& out) {
    std::optional<ImagePixels> prepared = preloader.take(file);
    if (!prepared) return false;
    out = std::move(*prepared);
    return true;
}

void image_preload_clear() { preloader.clear(); }

std::size_t image_preload_held() { return preloader.held(); }

bool image_preload_pending() { return preloader.pending(); }
