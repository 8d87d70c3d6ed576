/*
 * Gives template objects their colliders: one shared helper adds and sizes the box, and the
 * trigger and kinematic variants then adjust what it made.
 */
#include "content/terrain/StripBodies.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace grue {
namespace {

// Sizes are full extents, not halves: a log of length 3 passes z = 3.
BoxCollider& AddBox(SceneObject& object, const glm::vec3& size, const glm::vec3& center) {
    auto* box = object.AddComponent<BoxCollider>();
    box->size = size;
    box->center = center;
    return *box;
}

}  // namespace

void AddSolidBox(SceneObject& object, const glm::vec3& size, const glm::vec3& center) {
    AddBox(object, size, center);
}

void AddTriggerBox(SceneObject& object, const glm::vec3& size, const glm::vec3& center) {
    AddBox(object, size, center).isTrigger = true;
}

void AddKinematicBox(SceneObject& object, const glm::vec3& size, const glm::vec3& center) {
    AddBox(object, size, center);
    auto* body = object.AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

// Changes this object's own layer only; its children are not visited here.
void PutOnWaterLayer(SceneObject& object) {
    object.layer = LayerMask::NameToLayer("Water");
}

}  // namespace grue
