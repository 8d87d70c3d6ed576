#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace grue {

// The picture at the game's resolution (the window's pixels times the render scale): every
// camera draws here, captures read from here, and the window shows it scaled up.
class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Reallocates when the size changed; binds it for drawing.
    void BindAtSize(glm::ivec2 size);
    GLuint framebuffer() const { return framebuffer_; }
    glm::ivec2 size() const { return size_; }

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace grue
