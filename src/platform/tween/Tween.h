#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/TweenState.h"

namespace grue {

class SceneObject;

// Starting tweens from game code. Each function starts its tween in the current engine and returns
// its handle; durations are seconds, angles Euler degrees, the easing is kDefaultEase until set.
//   tween = Tween::LocalRotate(obj, {0, 180, 0}, rotateSec)->OnComplete([this] { BeginMove(); });
//   Tween::Rotate(obj, {0, 720, 0}, 2.0f, RotateMode::FastBeyond360)->SetRelative();
// A tween ends silently (no callback) when its object is destroyed. SetRelative applies to the
// moves, Scale, To, and Rotate/LocalRotate in the Fast and FastBeyond360 modes.
class Tween {
public:
    Tween() = delete;

    // --- moves, to a world or local position ---
    static TweenPtr Move(SceneObject* target, const glm::vec3& to, float duration);
    static TweenPtr MoveX(SceneObject* target, float to, float duration);
    static TweenPtr MoveY(SceneObject* target, float to, float duration);
    static TweenPtr MoveZ(SceneObject* target, float to, float duration);
    static TweenPtr LocalMove(SceneObject* target, const glm::vec3& to, float duration);
    static TweenPtr LocalMoveX(SceneObject* target, float to, float duration);
    static TweenPtr LocalMoveY(SceneObject* target, float to, float duration);
    static TweenPtr LocalMoveZ(SceneObject* target, float to, float duration);
    // From where the object stands through the world points.
    static TweenPtr Path(SceneObject* target, std::vector<glm::vec3> points, float duration,
                         const PathOptions& options = {});

    // --- rotations ---
    static TweenPtr Rotate(SceneObject* target, const glm::vec3& euler, float duration,
                           RotateMode mode = RotateMode::Fast);
    static TweenPtr LocalRotate(SceneObject* target, const glm::vec3& euler, float duration,
                                RotateMode mode = RotateMode::Fast);
    // Turns until +z points at the world point.
    static TweenPtr LookAt(SceneObject* target, const glm::vec3& point, float duration,
                           const glm::vec3& up = glm::vec3(0, 1, 0));

    // --- scale ---
    static TweenPtr Scale(SceneObject* target, const glm::vec3& to, float duration);

    // --- punches and shakes of the local transform; they end where they began ---
    // Rotation offsets are Euler degrees. They run linearly in time unless another easing is set.
    static TweenPtr PunchPosition(SceneObject* target, const glm::vec3& punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);
    static TweenPtr PunchRotation(SceneObject* target, const glm::vec3& punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);
    static TweenPtr PunchScale(SceneObject* target, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    // Directions come from the engine's seeded random source, so a seed replays the same shake.
    static TweenPtr ShakePosition(SceneObject* target, float duration, const glm::vec3& strength,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenPtr ShakeRotation(SceneObject* target, float duration, const glm::vec3& strength,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenPtr ShakeScale(SceneObject* target, float duration, const glm::vec3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // --- any float (alphas, fades) ---
    // With a target, the tween lives only as long as it (and Kill(target) ends it); without one
    // (null), the getter and setter must stay valid until the tween ends.
    static TweenPtr To(SceneObject* target, std::function<float()> get, std::function<void(float)> set,
                       float to, float duration);

    // Ends every running tween of the target, completing them if asked.
    static void Kill(SceneObject* target, bool complete = false);
};

}  // namespace grue
