#pragma once

#include <epoxy/gl.h>

namespace grue {

// The depth picture of the scene seen from the shadow-casting directional light (placed by
// ShadowFit), compared by the hardware when sampled.
class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Binds the map as the drawing target, cleared, at this many texels a side.
    void BeginDrawing(int size);
    void BindForSampling(GLenum unit) const;

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    int size_ = 0;
};

}  // namespace grue
