#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <vector>

namespace grue {

class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    SceneObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // null for a static collider
};

// Questions to the physics world in use, and per-pair contact ignoring. Queries see the transforms
// and colliders as scripts left them; with no world they find nothing.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int AllLayers = ~0;

    // The closest collider on the ray whose object's layer is in the mask. A ray that starts
    // inside a collider does not hit that collider.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers, RaycastHit* hit = nullptr,
                        bool hitTriggers = false);
    // The colliders overlapping the sphere, in a repeatable order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                int layerMask = AllLayers, bool hitTriggers = false);
    // From now on (or no longer) the two colliders pass through each other and report no
    // contacts or overlaps; an ongoing contact ends. Forgotten when either leaves the world.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
};

}  // namespace grue
