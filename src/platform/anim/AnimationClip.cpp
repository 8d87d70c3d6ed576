/*
 * Poses scene objects from keyed tracks. A clip first turns the elapsed time into its local time,
 * then each track looks up its target by path, finds the two keys around that time and writes the
 * blend into the object. Nothing is remembered between calls, so the same time gives the same
 * pose.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace grue {
namespace {

// The key pair around `time` and how far between them it lies.
struct Span {
    const Keyframe* a;
    const Keyframe* b;
    float t;
};

// Needs at least one key; both callers leave early on an empty track.
Span Around(const std::vector<Keyframe>& keys, float time) {
    // The two end checks also make sure that the search below finds a key and that this key has
    // one before it.
    if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0.0f};
    if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0.0f};
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float gap = b.time - a.time;
    // With keys at 1 and 3 seconds, time 2.5 gives (2.5 - 1) / 2 = 0.75.
    return {&a, &b, gap > 0.0f ? (time - a.time) / gap : 1.0f};
}

}  // namespace

glm::vec3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec3(0.0f);
    Span s = Around(keys, time);
    return glm::mix(s.a->value, s.b->value, s.t);
}

void AnimationTrack::Apply(SceneObject& animated, float time) const {
    if (keys.empty()) return;
    SceneObject* target = path.empty() ? &animated : animated.Find(path);
    if (!target) return;
    switch (property) {
        case AnimatedProperty::Position:
            target->localPosition = Sample(time);
            break;
        case AnimatedProperty::Rotation: {
            // Sample would blend the Euler angles as plain numbers; going through quaternions, a
            // turn from 350 to 10 degrees passes 0 instead of swinging back through 180.
            Span s = Around(keys, time);
            target->localRotation =
                glm::slerp(QuaternionFromEuler(s.a->value), QuaternionFromEuler(s.b->value), s.t);
            break;
        }
        case AnimatedProperty::Scale:
            target->localScale = Sample(time);
            break;
        case AnimatedProperty::MaterialFloat:
            if (auto* renderer = target->GetComponent<Renderer>()) {
                float value = Sample(time).x;
                for (Material& material : renderer->materials) material.SetFloat(materialValue, value);
            }
            break;
    }
}

float AnimationClip::LocalTime(float elapsed) const {
    if (length <= 0.0f) return 0.0f;
    if (!loop) return std::min(elapsed, length);
    // With a length of 2, 5 elapsed seconds give 1 here, while a clip played once stays at 2.
    return std::fmod(elapsed, length);
}

void AnimationClip::Apply(SceneObject& animated, float elapsed) const {
    float time = LocalTime(elapsed);
    for (const AnimationTrack& track : tracks) track.Apply(animated, time);
}

}  // namespace grue
