#pragma once

#include <glm/glm.hpp>

namespace grue {

class SceneObject;

// The physical side of the strip's templates, in the strip's own terms.

// A box that things stand on or bump into.
void AddSolidBox(SceneObject& object, const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));
// A box that only reports what passes through it (pickups, magic circles).
void AddTriggerBox(SceneObject& object, const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));
// A box moved by its script, not by gravity or pushes (logs, vehicles).
void AddKinematicBox(SceneObject& object, const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));
// Puts the object on the river layer, where the character's log ride and drowning look.
void PutOnWaterLayer(SceneObject& object);

}  // namespace grue
