#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace grue {

class SceneObject;

// What one track of a clip drives on the object at its path.
enum class AnimatedProperty {
    Position,       // local position
    Rotation,       // local rotation, keyed as Euler degrees (z, then x, then y)
    Scale,          // local scale
    MaterialFloat,  // a named float of every material of the object's renderer (value in x)
};

struct Keyframe {
    float time = 0.0f;
    glm::vec3 value{0.0f};
};

// Keys in time order on one property of the object at `path` below the animated object ("" is
// the animated object itself, "Look/Glow" walks down). Between keys the value is interpolated in a
// straight line (rotations along the shortest arc); before the first and after the last key it holds.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::string materialValue;  // for MaterialFloat
    std::vector<Keyframe> keys;

    glm::vec3 Sample(float time) const;
    // Sets the property on the object at its path; a missing object is skipped.
    void Apply(SceneObject& animated, float time) const;
};

// A named moment of a clip at which the animator calls the component methods bound to the name.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

// A clip: tracks and events over `length` seconds, played once (holding its last pose) or looped.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order, each within [0, length]

    // Local clip time of a state that has played `elapsed` seconds.
    float LocalTime(float elapsed) const;
    void Apply(SceneObject& animated, float elapsed) const;
    // The events met while the state plays from `from` to `to` seconds after it began, half-open
    // [from, to) on the unwrapped timeline, so consecutive frames neither skip nor repeat one, however
    // long a frame is and however many loops it spans. A clip played once meets its end at `length`;
    // a looping clip's end is its next start.
    template <class Fire>
    void ForEachEventBetween(float from, float to, Fire&& fire) const;
};

template <class Fire>
void AnimationClip::ForEachEventBetween(float from, float to, Fire&& fire) const {
    if (events.empty() || to <= from) return;
    if (!loop || length <= 0.0f) {
        for (const AnimationEvent& e : events) {
            float at = e.time < length ? e.time : length;
            // The end moment belongs to the frame that reaches it, so a state left there still fires it.
            bool met =
                at < length ? at >= from && at < to : (from < at && at <= to) || (at == 0.0f && from == 0.0f);
            if (met) fire(e);
        }
        return;
    }
    // Loop k plays clip time t at k * length + t; a loop's end moment is the next loop's start.
    for (int k = static_cast<int>(from / length); static_cast<float>(k) * length < to; ++k) {
        float start = static_cast<float>(k) * length;
        for (const AnimationEvent& e : events) {
            if (e.time >= length) continue;
            float at = start + e.time;
            if (at >= from && at < to) fire(e);
        }
    }
}

}  // namespace grue
