/*
 * Turns each call from game code into a tween object and hands it to the current engine's
 * TweenManager through Start. Moves, scale and free floats become a ValueTween with a getter and a
 * setter, while paths, rotations, look-ats and offsets have classes of their own. Punches and
 * shakes work out all their waypoints during the call. Add only stores the tween, so setters
 * chained onto the returned handle take effect before its first step.
 */
#include "platform/tween/Tween.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/tween/LookAtTween.h"
#include "platform/tween/OffsetTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace grue {
namespace {

TweenPtr Start(TweenPtr tween) {
    return Engine::Current().tweens().Add(std::move(tween));
}

glm::vec3 ReadPosition(const SceneObject& object, bool local) {
    return local ? object.localPosition : object.position();
}

void WritePosition(SceneObject& object, bool local, const glm::vec3& position) {
    if (local) {
        object.localPosition = position;
    } else {
        object.SetPosition(position);
    }
}

TweenPtr MoveTo(SceneObject* target, bool local, const glm::vec3& to, float duration) {
    // The lambdas hold target as a plain pointer. Passing true binds the tween to the object, so
    // that it ends with the object instead of calling them afterwards.
    return Start(std::make_shared<ValueTween<glm::vec3>>(
        target, true, [=] { return ReadPosition(*target, local); },
        [=](const glm::vec3& p) { WritePosition(*target, local, p); }, to, duration));
}

// Only the one coordinate changes: the others stay free for physics or other tweens.
TweenPtr MoveAxis(SceneObject* target, bool local, int axis, float to, float duration) {
    return Start(std::make_shared<ValueTween<float>>(
        target, true, [=] { return ReadPosition(*target, local)[axis]; },
        [=](const float& value) {
            // The position is read afresh on each step, so MoveX and MoveY can run on one object
            // together: each puts back the other's latest value.
            glm::vec3 p = ReadPosition(*target, local);
            p[axis] = value;
            WritePosition(*target, local, p);
        },
        to, duration));
}

// Punches and shakes run evenly in time: their swings already fade, and an easing would crowd them.
TweenPtr Offset(SceneObject* target, OffsetChannel channel, std::vector<glm::vec3> waypoints,
                float duration) {
    // SetEase replaces kDefaultEase here, and a caller's later SetEase replaces Linear in turn.
    return Start(std::make_shared<OffsetTween>(target, channel, std::move(waypoints), duration))
        ->SetEase(Ease::Linear);
}

TweenPtr Punch(SceneObject* target, OffsetChannel channel, const glm::vec3& punch, float duration,
               int vibrato, float elasticity) {
    // The waypoints and the tween must get the same duration, or vibrato would no longer mean
    // swings a second: 1 s at vibrato 10 makes 10 swings of 0.1 s.
    return Offset(target, channel, OffsetTween::PunchWaypoints(punch, duration, vibrato, elasticity),
                  duration);
}

TweenPtr Shake(SceneObject* target, OffsetChannel channel, float duration, const glm::vec3& strength,
               int vibrato, float randomness, bool fadeOut) {
    // The directions are drawn now, not while the shake runs, so for a given seed the order in
    // which shakes are started decides what each one gets, whatever their delays.
    Random& random = Engine::Current().tweens().random();
    return Offset(target, channel,
                  OffsetTween::ShakeWaypoints(strength, duration, vibrato, randomness, fadeOut, random),
                  duration);
}

}  // namespace

TweenPtr Tween::Move(SceneObject* target, const glm::vec3& to, float duration) {
    return MoveTo(target, false, to, duration);
}
TweenPtr Tween::MoveX(SceneObject* target, float to, float duration) {
    return MoveAxis(target, false, 0, to, duration);
}
TweenPtr Tween::MoveY(SceneObject* target, float to, float duration) {
    return MoveAxis(target, false, 1, to, duration);
}
TweenPtr Tween::MoveZ(SceneObject* target, float to, float duration) {
    return MoveAxis(target, false, 2, to, duration);
}
TweenPtr Tween::LocalMove(SceneObject* target, const glm::vec3& to, float duration) {
    return MoveTo(target, true, to, duration);
}
TweenPtr Tween::LocalMoveX(SceneObject* target, float to, float duration) {
    return MoveAxis(target, true, 0, to, duration);
}
TweenPtr Tween::LocalMoveY(SceneObject* target, float to, float duration) {
    return MoveAxis(target, true, 1, to, duration);
}
TweenPtr Tween::LocalMoveZ(SceneObject* target, float to, float duration) {
    return MoveAxis(target, true, 2, to, duration);
}

TweenPtr Tween::Path(SceneObject* target, std::vector<glm::vec3> points, float duration,
                     const PathOptions& options) {
    return Start(std::make_shared<PathTween>(target, std::move(points), options, duration));
}

TweenPtr Tween::Rotate(SceneObject* target, const glm::vec3& euler, float duration, RotateMode mode) {
    return Start(std::make_shared<RotationTween>(target, false, euler, mode, duration));
}

TweenPtr Tween::LocalRotate(SceneObject* target, const glm::vec3& euler, float duration, RotateMode mode) {
    return Start(std::make_shared<RotationTween>(target, true, euler, mode, duration));
}

TweenPtr Tween::LookAt(SceneObject* target, const glm::vec3& point, float duration, const glm::vec3& up) {
    return Start(std::make_shared<LookAtTween>(target, point, up, duration));
}

TweenPtr Tween::Scale(SceneObject* target, const glm::vec3& to, float duration) {
    // Each step writes the whole local scale, so changes made to it by others meanwhile are
    // overwritten, unlike with PunchScale, which adds only differences.
    return Start(std::make_shared<ValueTween<glm::vec3>>(
        target, true, [=] { return target->localScale; }, [=](const glm::vec3& s) { target->localScale = s; },
        to, duration));
}

TweenPtr Tween::PunchPosition(SceneObject* target, const glm::vec3& punch, float duration, int vibrato,
                              float elasticity) {
    // The offset is added to localPosition, so the punch points along the parent's axes, not the
    // object's own.
    return Punch(target, OffsetChannel::Position, punch, duration, vibrato, elasticity);
}
TweenPtr Tween::PunchRotation(SceneObject* target, const glm::vec3& punch, float duration, int vibrato,
                              float elasticity) {
    return Punch(target, OffsetChannel::Rotation, punch, duration, vibrato, elasticity);
}
TweenPtr Tween::PunchScale(SceneObject* target, const glm::vec3& punch, float duration, int vibrato,
                           float elasticity) {
    // The punch is added, not multiplied: 0.2 takes a scale of 1 to 1.2 at its peak, but a scale
    // of 2 only to 2.2.
    return Punch(target, OffsetChannel::Scale, punch, duration, vibrato, elasticity);
}

TweenPtr Tween::ShakePosition(SceneObject* target, float duration, const glm::vec3& strength, int vibrato,
                              float randomness, bool fadeOut) {
    // Strength multiplies a direction of length 1 axis by axis, so a zero in it keeps that axis
    // still.
    return Shake(target, OffsetChannel::Position, duration, strength, vibrato, randomness, fadeOut);
}
TweenPtr Tween::ShakeRotation(SceneObject* target, float duration, const glm::vec3& strength, int vibrato,
                              float randomness, bool fadeOut) {
    return Shake(target, OffsetChannel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}
TweenPtr Tween::ShakeScale(SceneObject* target, float duration, const glm::vec3& strength, int vibrato,
                           float randomness, bool fadeOut) {
    // No axis moves by more than its strength: 0.3 on a steady scale of 1 stays between 0.7 and
    // 1.3.
    return Shake(target, OffsetChannel::Scale, duration, strength, vibrato, randomness, fadeOut);
}

TweenPtr Tween::To(SceneObject* target, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration) {
    // Bound only when there is a target: a bound tween with a null one would count as having lost
    // it and end before its first step.
    return Start(std::make_shared<ValueTween<float>>(target, target != nullptr, std::move(get),
                                                     std::move(set), to, duration));
}

void Tween::Kill(SceneObject* target, bool complete) {
    // A null target ends nothing, so tweens started by To without a target have to be killed
    // through their handles.
    Engine::Current().tweens().Kill(target, complete);
}

}  // namespace grue
