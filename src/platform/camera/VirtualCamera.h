#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

// A camera shot the real camera can take: where it stands (its own object, or a follow target
// with an offset), where it looks (its own facing, or a look-at target) and its field of view.
// A camera brain shows the live shot of the highest priority, unless a timeline names another.
class VirtualCamera : public Cloneable<VirtualCamera> {
public:
    struct Shot {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 40.0f;
    };

    int priority = 10;
    Ref<SceneObject> lookAt;
    Ref<SceneObject> follow;
    glm::vec3 followOffset{0.0f};  // world offset from the follow target
    float fieldOfView = 40.0f;     // vertical, degrees

    // The shot as the targets stand now.
    Shot CurrentShot() const;
};

}  // namespace grue
