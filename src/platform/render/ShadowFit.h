#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace grue {

// Where the sun's shadow map lies. It covers what the camera sees of the ground layer (the floor
// up to the tree tops), not the whole view volume, which is mostly empty air: a box in the light's
// view fitted around that strip of ground, so the texels cover only visible rows and the shadow
// pass draws only what can shade them. The box keeps its size while the camera follows the
// character, and moves in whole texels, so shadow edges hold still.
class ShadowFit {
public:
    static constexpr float kGroundBottom = -1.0f;
    static constexpr float kGroundTop = 3.0f;
    // Receivers farther than this from the camera get no shadow.
    static constexpr float kMaxDistance = 60.0f;

    // The light's GL view-projection for a camera's view-projection, or nothing when the camera
    // sees no ground at all.
    static std::optional<glm::mat4> LightViewProjection(const glm::mat4& cameraViewProjection,
                                                        const glm::vec3& lightDirection, int mapSize);
    // From world space to shadow-map coordinates in [0, 1] (depth in z).
    static glm::mat4 TextureMatrix(const glm::mat4& lightViewProjection);
};

}  // namespace grue
