#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/gl/GlShader.h"

namespace grue {

class GlRenderTarget;

// Copies the game's picture onto the window, scaled bilinearly when their sizes differ, as one
// plain textured rectangle with no depth or blending: the software rasteriser has a fast path
// that copies such a rectangle row by row (about half the time of a framebuffer blit, whose
// shader it cannot take), as long as the picture is stored in the window's BGRA order (see
// GlRenderTarget) and the window has no depth buffer. Its program is built on first use.
class GlPictureCopy {
public:
    GlPictureCopy() = default;
    ~GlPictureCopy();
    GlPictureCopy(const GlPictureCopy&) = delete;
    GlPictureCopy& operator=(const GlPictureCopy&) = delete;

    // Draws `picture` over the whole of the window's framebuffer, `windowSize` pixels.
    void ToWindow(const GlRenderTarget& picture, glm::ivec2 windowSize);

private:
    std::unique_ptr<GlShader> program_;
    GLuint vertexArray_ = 0;
    GLuint samplers_[2] = {0, 0};  // nearest, bilinear
};

}  // namespace grue
