#include "platform/physics/BoxCollider.h"

namespace grue {

ShapeSpec BoxCollider::Spec(const glm::vec3& lossyScale) const {
    return {ShapeSpec::Kind::Box, 0.5f * glm::abs(size * lossyScale)};
}

}  // namespace grue
