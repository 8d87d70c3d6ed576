#include "platform/tween/LookAtTween.h"

#include "platform/core/SceneObject.h"

namespace grue {

void LookAtTween::Begin(bool /*relative*/) {
    start_ = target()->rotation();
    glm::vec3 direction = point_ - target()->position();
    // Standing on the point: there is no facing to turn to.
    end_ = glm::dot(direction, direction) > 1e-12f ? LookRotation(direction, up_) : start_;
}

void LookAtTween::Apply(float eased) {
    target()->SetRotation(glm::normalize(glm::slerp(start_, end_, eased)));
}

}  // namespace grue
