#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/TweenState.h"

namespace grue {

// Turns an object, the shortest way, until its +z points at a world point. The facing to reach is
// taken from where the object stands when the tween starts.
class LookAtTween final : public TweenState {
public:
    LookAtTween(SceneObject* target, const glm::vec3& point, const glm::vec3& up, float duration)
        : TweenState(target, duration), point_(point), up_(up) {}

protected:
    void Begin(bool relative) override;
    void Apply(float eased) override;

private:
    glm::vec3 point_;
    glm::vec3 up_;
    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat end_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace grue
