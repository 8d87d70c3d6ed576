#pragma once

#include "platform/physics/Collider.h"

namespace grue {

// A sphere stays round under uneven scale: its radius grows with the largest scale axis.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float radius = 0.5f;

    ShapeDesc Describe(const glm::vec3& lossyScale) const override;
};

}  // namespace grue
