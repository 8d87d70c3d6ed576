/*
 * Turns the authored radius into world size, ignoring signs: radius 0.5 at scale (-2, 1, 1) gives
 * 1.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace grue {

ShapeDesc SphereCollider::Describe(const glm::vec3& lossyScale) const {
    glm::vec3 s = glm::abs(lossyScale);
    return {ShapeDesc::Kind::Sphere, glm::vec3(std::abs(radius) * std::max({s.x, s.y, s.z}), 0.0f, 0.0f)};
}

}  // namespace grue
