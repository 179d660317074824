/*
 * Manages the textures and framebuffers behind GpuImage values and one shared scratch texture.
 * gpu_allocate keeps a texture of the same size and otherwise replaces it. gpu_bind_target makes
 * the framebuffer on first use. gpu_copy snapshots a render target into scratch so that a pass can
 * read the old pixels while it writes the image.
 */
#include "hw_gpu_image.h"

#include <algorithm>

namespace {

// Scratch only grows, so one texture serves copies of every image. A GpuSource carries the copied
// size, not the size of scratch.
GpuImage scratch;  // the copies of gpu_copy

GLuint new_texture(std::int32_t width, std::int32_t height, const std::uint32_t* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Passes fetch texels by number; the filter only makes it complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // 0xAARRGGBB words are the bytes B, G, R, A in memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

}  // namespace

void gpu_allocate(GpuImage& image, std::int32_t width, std::int32_t height, const std::uint32_t* pixels) {
    // At the same size the texture is kept, and null pixels leave its content as it is.
    if (image.texture != 0 && image.width == width && image.height == height) {
        if (pixels == nullptr) return;
        glBindTexture(GL_TEXTURE_2D, image.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    // A new size also drops the framebuffer, which was attached to the old texture, and resets
    // premultiplied to false. The framebuffer is made again on the next gpu_bind_target.
    gpu_release(image);
    image.texture = new_texture(width, height, pixels);
    image.width = width;
    image.height = height;
}

void gpu_release(GpuImage& image) {
    if (image.framebuffer != 0) glDeleteFramebuffers(1, &image.framebuffer);
    if (image.texture != 0) glDeleteTextures(1, &image.texture);
    image = GpuImage{};
}

bool gpu_bind_target(GpuImage& image) {
    if (image.framebuffer == 0) {
        glGenFramebuffers(1, &image.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, image.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.texture, 0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, image.framebuffer);
    }
    // On false the framebuffer stays bound with the viewport unchanged, and callers skip their
    // pass.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    glViewport(0, 0, image.width, image.height);
    return true;
}

GpuSource gpu_source(const GpuImage& image) {
    return {image.texture, image.width, image.height, image.premultiplied};
}

GpuSource gpu_copy(GpuImage& image) {
    if (scratch.width < image.width || scratch.height < image.height) {
        gpu_allocate(scratch, std::max(scratch.width, image.width), std::max(scratch.height, image.height), nullptr);
    }
    if (!gpu_bind_target(image)) return gpu_source(image);
    glBindTexture(GL_TEXTURE_2D, scratch.texture);
    // Reads from the bound framebuffer, which is the image, into the corner of scratch at (0, 0).
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, image.width, image.height);
    return {scratch.texture, image.width, image.height, image.premultiplied};
}
