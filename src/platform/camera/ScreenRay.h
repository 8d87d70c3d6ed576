#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace grue {

class Camera;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// Between the screen (pixels, origin bottom-left, y up, of the given size) and the camera's world.
// The ray starts on the near plane under the point and runs into the scene.
Ray ScreenPointToRay(const Camera& camera, glm::vec2 point, glm::vec2 screenSize);
// Where a world point shows on the screen; empty behind the camera.
std::optional<glm::vec2> WorldToScreenPoint(const Camera& camera, const glm::vec3& world,
                                            glm::vec2 screenSize);

}  // namespace grue
