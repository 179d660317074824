#pragma once
// Textures and render targets of the display side.
// Window thread only, with the window's context current.
#include <GL/glew.h>

#include <cstdint>

struct GpuImage {
    GLuint texture = 0;
    GLuint framebuffer = 0;  // made when first drawn onto
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool premultiplied = false;  // uploads are straight, render targets not
};

// What a pass reads: a texture and the size of the picture in it (a copy
// may sit in a larger texture).
struct GpuSource {
    GLuint texture = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool premultiplied = false;
};

// Gives the image a texture of the size, with the pixels (rows top first,
// 0xAARRGGBB) or undefined content.
void gpu_allocate(GpuImage& image, std::int32_t width, std::int32_t height, const std::uint32_t* pixels);
void gpu_release(GpuImage& image);
// Binds the image as the render target, viewport and all; false when the
// GL cannot render into it.
bool gpu_bind_target(GpuImage& image);
GpuSource gpu_source(const GpuImage& image);
// A copy of the image's pixels, for passes that read what they write.
GpuSource gpu_copy(GpuImage& image);
