#pragma once

#include <glm/glm.hpp>
#include <memory>

class btCollisionShape;

namespace grue {

// The world-scaled dimensions a collider's Bullet shape is built from. Colliders compare the desc
// every physics step and rebuild their shape only when it changes (a scale tween, a new radius).
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    // Box: half extents. Sphere: x is the radius. Capsule: x is the radius, y the half length of
    // the straight part between the two caps.
    glm::vec3 size{0.0f};
    int axis = 1;  // capsule: 0 = x, 1 = y, 2 = z

    friend bool operator==(const ShapeDesc& a, const ShapeDesc& b) {
        return a.kind == b.kind && a.size == b.size && a.axis == b.axis;
    }
};

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& desc);

}  // namespace grue
