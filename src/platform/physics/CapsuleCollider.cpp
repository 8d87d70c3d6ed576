/*
 * Turns the authored capsule into a world-scaled radius and the half length of its straight part,
 * which leaves out the caps.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace grue {

ShapeDesc CapsuleCollider::Describe(const glm::vec3& lossyScale) const {
    int axis = std::clamp(direction, 0, 2);
    glm::vec3 s = glm::abs(lossyScale);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::abs(radius) * across;
    // Radius 0.5 and height 2 at scale 1 give 1 - 0.5 = 0.5; a height below the diameter gives 0,
    // a sphere.
    float halfLength = std::max(0.5f * std::abs(height) * s[axis] - r, 0.0f);
    return {ShapeDesc::Kind::Capsule, glm::vec3(r, halfLength, 0.0f), axis};
}

}  // namespace grue
