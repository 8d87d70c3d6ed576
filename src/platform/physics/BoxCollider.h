#pragma once

#include "platform/physics/Collider.h"

namespace grue {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    glm::vec3 size{1.0f};  // full edge lengths in the object's local space

    ShapeDesc Describe(const glm::vec3& lossyScale) const override;
};

}  // namespace grue
