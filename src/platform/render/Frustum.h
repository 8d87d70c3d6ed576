#pragma once

#include <array>
#include <glm/glm.hpp>

namespace grue {

// The six planes of a view volume, for skipping objects the view cannot see (the strip runs far
// ahead of and behind the picture).
class Frustum {
public:
    // From a GL view-projection matrix (clip space -w..w on every axis).
    explicit Frustum(const glm::mat4& viewProjection);

    bool IntersectsSphere(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // xyz inward normal, w offset
};

}  // namespace grue
