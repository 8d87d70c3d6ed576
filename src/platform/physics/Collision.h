#pragma once

#include <glm/glm.hpp>

namespace grue {

class Collider;
class Rigidbody;
class SceneObject;

// What a body's component hears about a contact: the other side, and where they touch.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    SceneObject* gameObject = nullptr;  // its object: tag, layer and components
    Rigidbody* rigidbody = nullptr;     // its body; null when the other collider is static
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};            // from the other collider towards this one
    glm::vec3 relativeVelocity{0.0f};  // the other body's velocity minus this one's
};

}  // namespace grue
