/*
 * Decides which camera is the main one and which layers a camera draws, and builds the matrices
 * that take world points to clip space. The main camera is searched for by tag on each call. The
 * matrices come from the object's current pose and the public fields, with nothing cached.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/LayerMask.h"

namespace grue {

Camera* Camera::main() {
    for (SceneObject* object : Engine::Current().FindGameObjectsWithTag(kMainCameraTag)) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

bool Camera::isMain() const {
    return gameObject() && gameObject()->tag == kMainCameraTag;
}

bool Camera::DrawsLayer(int layer) const {
    if (layer < 0 || layer > 31) return false;
    if (isMain() && layer == LayerMask::NameToLayer("Hidden")) return false;
    return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

glm::mat4 Camera::viewMatrix() const {
    const SceneObject& object = *gameObject();
    // Position and rotation only, so the object's scale does not enter the view.
    glm::mat4 eye = glm::translate(glm::mat4(1.0f), object.position()) * glm::mat4_cast(object.rotation());
    // A point 5 ahead of an unrotated camera at the origin ends up at z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(eye);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    if (orthographic) {
        float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

}  // namespace grue
