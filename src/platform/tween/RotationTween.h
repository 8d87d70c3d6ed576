#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/TweenState.h"

namespace grue {

enum class RotateMode {
    // To the Euler angles, the shortest way round.
    Fast,
    // To the Euler angles by turning each angle through every degree between, so that 720 spins
    // twice.
    FastBeyond360,
    // Adds the Euler angles about the world (or, for a local rotation, the parent's) axes.
    WorldAxisAdd,
    // Adds the Euler angles about the object's own axes.
    LocalAxisAdd,
};

// Turns an object's world or local rotation by Euler angles in degrees (z, then x, then y).
class RotationTween final : public TweenState {
public:
    RotationTween(SceneObject* target, bool local, const glm::vec3& euler, RotateMode mode, float duration)
        : TweenState(target, duration), local_(local), euler_(euler), mode_(mode) {}

protected:
    void Begin(bool relative) override;
    void Apply(float eased) override;

private:
    glm::quat Read() const;
    void Store(const glm::quat& rotation);

    bool local_;
    glm::vec3 euler_;  // the end angles, or the angles to add
    RotateMode mode_;
    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat end_{1.0f, 0.0f, 0.0f, 0.0f};  // Fast
    glm::vec3 startEuler_{0.0f};             // FastBeyond360
};

}  // namespace grue
