#include "platform/camera/VirtualCamera.h"

#include "platform/core/SceneObject.h"

namespace grue {

VirtualCamera::Shot VirtualCamera::CurrentShot() const {
    Shot shot;
    const SceneObject& self = *gameObject();
    const SceneObject* followed = follow.get();
    shot.position = followed ? followed->position() + followOffset : self.position();
    const SceneObject* target = lookAt.get();
    glm::vec3 toTarget = target ? target->position() - shot.position : glm::vec3(0.0f);
    // Standing on the target itself leaves nothing to look along: keep the camera's own facing.
    shot.rotation = glm::dot(toTarget, toTarget) > 1e-8f ? LookRotation(toTarget) : self.rotation();
    shot.fieldOfView = fieldOfView;
    return shot;
}

}  // namespace grue
