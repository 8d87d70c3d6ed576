#pragma once

#include "platform/physics/Collider.h"

namespace grue {

// A capsule along one local axis; height is its full length, caps included. The radius grows
// with the larger scale of the two other axes, the height with the scale of its own axis.
class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 = x, 1 = y, 2 = z

    ShapeDesc Describe(const glm::vec3& lossyScale) const override;
};

}  // namespace grue
