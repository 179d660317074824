// The only translation unit that compiles stb_image. It reads what is
// neither PNG nor JPEG: BMP and TGA. Its HDR, PNM, PIC and GIF readers are
// left out (the packaged copy has known faults in them), and so are its
// PNG and JPEG readers, which the loader never reaches. Its PSD reader is
// left out too: it converts out-of-range floats to bytes (undefined
// behaviour) for any PSD with semi-transparent pixels, which no check from
// outside can prevent, and the game's data holds no PSD.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_NO_HDR
#define STBI_NO_PNM
#define STBI_NO_PIC
#define STBI_NO_GIF
#define STBI_NO_LINEAR
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "image_load_formats.h"
#include "rt_image_load.h"

static_assert(STBI_MAX_DIMENSIONS == rt_image_load_max_side);

namespace {

// stb_image reads through these callbacks so that a picture cut short is
// noticed: its readers take missing bytes as zeros and carry on.
struct StbSource {
    const unsigned char* bytes;
    int size;
    int at;
    bool overrun;
};

// The refill size of stb_image's own read buffer; only those reads may
// come back short at the end of a whole file.
constexpr int stb_buffer = 128;

int stb_read(void* user, char* data, int size) {
    auto* s = static_cast<StbSource*>(user);
    const int n = std::min(size, s->size - s->at);
    if (n < size && (n == 0 || size != stb_buffer)) s->overrun = true;
    if (n > 0) std::memcpy(data, s->bytes + s->at, static_cast<std::size_t>(n));
    s->at += n;
    return n;
}

// A skip may be as long as a header field claims: worked out in 64 bits.
void stb_skip(void* user, int n) {
    auto* s = static_cast<StbSource*>(user);
    const std::int64_t to = std::int64_t{s->at} + n;
    if (to > s->size) s->overrun = true;
    s->at = static_cast<int>(std::clamp<std::int64_t>(to, 0, s->size));
}

int stb_eof(void* user) {
    const auto* s = static_cast<StbSource*>(user);
    return s->at >= s->size ? 1 : 0;
}

constexpr stbi_io_callbacks stb_callbacks{stb_read, stb_skip, stb_eof};

}  // namespace

bool image_load_other(const ImageLoadRequest& request, ImagePixels& out, std::string& why) {
    if (request.size > static_cast<std::size_t>(INT_MAX)) {
        why = "file too large";
        return false;
    }
    StbSource source{request.bytes, static_cast<int>(request.size), 0, false};
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_callbacks(&stb_callbacks, &source, &width, &height, &channels)) {
        why = std::string("unknown or damaged picture: ") + stbi_failure_reason();
        return false;
    }
    if (!image_load_size_ok(width, height, why) || !image_load_other_fits_file(request, width, height, why))
        return false;
    if (!image_load_alloc(out, width, height, why)) return false;
    source = StbSource{request.bytes, static_cast<int>(request.size), 0, false};
    int got_width = 0;
    int got_height = 0;
    stbi_uc* rgba = stbi_load_from_callbacks(&stb_callbacks, &source, &got_width, &got_height, &channels, 4);
    if (rgba == nullptr || got_width != width || got_height != height || source.overrun) {
        why = std::string("damaged picture: ") +
              (rgba == nullptr ? stbi_failure_reason() : source.overrun ? "truncated" : "size changed");
        stbi_image_free(rgba);
        return false;
    }
    image_load_from_rgba(out.pixels.data(), rgba, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    stbi_image_free(rgba);
    return true;
}
