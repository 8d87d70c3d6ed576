/*
 * Turns an object to or by Euler angles: Begin records the start in the forms the modes need, and
 * Apply works out each step from that start, so rounding errors don't build up.
 */
#include "platform/tween/RotationTween.h"

#include "platform/core/SceneObject.h"

namespace grue {

glm::quat RotationTween::Read() const {
    return local_ ? target()->localRotation : target()->rotation();
}

void RotationTween::Store(const glm::quat& rotation) {
    if (local_) {
        target()->localRotation = glm::normalize(rotation);
    } else {
        target()->SetRotation(glm::normalize(rotation));
    }
}

void RotationTween::Begin(bool relative) {
    start_ = Read();
    startEuler_ = EulerFromQuaternion(start_);
    // The add modes read euler_ as an amount to turn, so it stays untouched for them.
    if (relative && (mode_ == RotateMode::Fast || mode_ == RotateMode::FastBeyond360)) euler_ += startEuler_;
    end_ = QuaternionFromEuler(euler_);
}

void RotationTween::Apply(float eased) {
    switch (mode_) {
        case RotateMode::Fast:
            Store(glm::slerp(start_, end_, eased));  // glm's slerp takes the shorter arc
            break;
        case RotateMode::FastBeyond360:
            // From 0 to 720, eased 0.25 gives 180 and 0.5 a full turn.
            Store(QuaternionFromEuler(startEuler_ + (euler_ - startEuler_) * eased));
            break;
        case RotateMode::WorldAxisAdd:
            Store(QuaternionFromEuler(euler_ * eased) * start_);
            break;
        case RotateMode::LocalAxisAdd:
            Store(start_ * QuaternionFromEuler(euler_ * eased));
            break;
    }
}

}  // namespace grue
