#pragma once

#include <glm/glm.hpp>

#include <epoxy/gl.h>

namespace grue {

// The depth picture of the scene seen from the shadow-casting directional light. It covers a
// sphere around the part of the camera's view nearer than `distance`, snapped to whole texels so
// shadow edges hold still while the camera follows the character.
class GlShadowMap {
public:
    static constexpr int kSize = 1024;

    GlShadowMap();
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // The light's view-projection for a camera (GL view and projection) and a light direction.
    static glm::mat4 Fit(const glm::mat4& cameraView, const glm::mat4& cameraProjectionToDistance,
                         const glm::vec3& lightDirection);
    // From world space to shadow-map coordinates in [0, 1].
    static glm::mat4 TextureMatrix(const glm::mat4& lightViewProjection);

    // Binds the map as the drawing target, cleared.
    void BeginDrawing();
    void BindForSampling(GLenum unit) const;

private:
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
};

}  // namespace grue
