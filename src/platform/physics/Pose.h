#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace grue {

// A world or relative placement without scale, as the physics side sees an object.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    friend bool operator==(const Pose& a, const Pose& b) {
        return a.position == b.position && a.rotation == b.rotation;
    }
};

}  // namespace grue
