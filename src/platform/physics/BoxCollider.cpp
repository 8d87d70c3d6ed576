/*
 * Gives the box as positive half extents: size 2 at scale -3 becomes 3.
 */
#include "platform/physics/BoxCollider.h"

namespace grue {

ShapeDesc BoxCollider::Describe(const glm::vec3& lossyScale) const {
    return {ShapeDesc::Kind::Box, 0.5f * glm::abs(size * lossyScale)};
}

}  // namespace grue
