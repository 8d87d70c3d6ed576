#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace grue {

ShapeSpec SphereCollider::Spec(const glm::vec3& lossyScale) const {
    glm::vec3 s = glm::abs(lossyScale);
    return {ShapeSpec::Kind::Sphere, glm::vec3(std::abs(radius) * std::max({s.x, s.y, s.z}), 0.0f, 0.0f)};
}

}  // namespace grue
