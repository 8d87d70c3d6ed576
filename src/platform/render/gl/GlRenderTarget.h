#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace grue {

// A picture to draw into and sample from: the game's picture at its resolution (the window's
// pixels times the render scale), which every camera draws into and the window shows scaled,
// or a depth-less temporary of the full-screen passes.
class GlRenderTarget {
public:
    explicit GlRenderTarget(bool depth = true) : withDepth_(depth) {}
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Reallocates when the size changed; binds it for drawing.
    void BindAtSize(glm::ivec2 size);
    GLuint framebuffer() const { return framebuffer_; }
    // The colour, sampled bilinearly.
    GLuint colourTexture() const { return colour_; }
    glm::ivec2 size() const { return size_; }

private:
    void Release();

    bool withDepth_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace grue
