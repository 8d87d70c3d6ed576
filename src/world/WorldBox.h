#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace grue {

// The world box a box collider fills, as its middle and half extents along the world axes (a
// turned box is wrapped by the axis-aligned box around it).
struct WorldBox {
    glm::vec3 centre{0.0f};
    glm::vec3 half{0.0f};
};

// The box of `size` centred at `center` in the object's own space.
inline WorldBox WorldBoxOf(const SceneObject& object, const glm::vec3& size, const glm::vec3& center) {
    glm::vec3 scale = object.lossyScale();
    glm::quat turn = object.rotation();
    glm::vec3 local = 0.5f * glm::abs(size * scale);
    glm::mat3 r = glm::mat3_cast(turn);
    glm::vec3 half(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        for (int k = 0; k < 3; ++k) half[axis] += std::abs(r[k][axis]) * local[k];
    }
    return {object.position() + turn * (center * scale), half};
}

inline WorldBox WorldBoxOf(const BoxCollider& box) {
    return WorldBoxOf(*box.gameObject(), box.size, box.center);
}

}  // namespace grue
