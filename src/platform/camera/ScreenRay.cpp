/*
 * Converts between pixels and world space with the camera's projection times view matrix; the ray
 * unprojects two depths through its inverse.
 */
#include "platform/camera/ScreenRay.h"

#include "platform/render/Camera.h"

namespace grue {

Ray ScreenPointToRay(const Camera& camera, glm::vec2 point, glm::vec2 screenSize) {
    glm::mat4 toWorld =
        glm::inverse(camera.projectionMatrix(screenSize.x / screenSize.y) * camera.viewMatrix());
    // On an 800 by 600 screen, (600, 300) becomes (0.5, 0).
    glm::vec2 ndc = point / screenSize * 2.0f - 1.0f;
    glm::vec4 nearPoint = toWorld * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = toWorld * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 far = glm::vec3(farPoint) / farPoint.w;
    return {origin, glm::normalize(far - origin)};
}

std::optional<glm::vec2> WorldToScreenPoint(const Camera& camera, const glm::vec3& world,
                                            glm::vec2 screenSize) {
    glm::vec4 clip =
        camera.projectionMatrix(screenSize.x / screenSize.y) * camera.viewMatrix() * glm::vec4(world, 1.0f);
    // Dividing by a negative w would mirror a point behind the camera into view.
    if (clip.w <= 0.0f) return std::nullopt;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc + 1.0f) * 0.5f * screenSize;
}

}  // namespace grue
