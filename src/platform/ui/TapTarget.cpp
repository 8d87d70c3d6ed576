/*
 * Finds the tappable object under a screen point by casting a ray from the main camera, as far as
 * its far plane.
 */
#include "platform/ui/TapTarget.h"

#include "platform/camera/ScreenRay.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace grue {

TapTarget* TapTarget::At(glm::vec2 screenPoint) {
    Engine& engine = Engine::Current();
    // Most screens have nothing to tap in 3D: they pay for no ray.
    if (!engine.FindObjectOfType<TapTarget>()) return nullptr;
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    glm::vec2 screen(static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight()));
    Ray ray = ScreenPointToRay(*camera, screenPoint, screen);
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane, Physics::DefaultRaycastLayers,
                          &hit, true)) {
        return nullptr;
    }
    // Only the reported hit counts: if neither it nor a parent has a target, the answer is null,
    // even when a tappable object lies further along the ray.
    TapTarget* target = hit.gameObject ? hit.gameObject->GetComponentInParent<TapTarget>() : nullptr;
    return target && target->isActiveAndEnabled() ? target : nullptr;
}

}  // namespace grue
