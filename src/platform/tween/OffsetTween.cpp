/*
 * Builds the waypoint lists for punches and shakes and plays them on one part of an object's local
 * transform. Both builders start and end the list at zero, so a finished run leaves no offset
 * behind. Apply looks up the offset for the current progress, swaps it for the one in applied_ and
 * stores it there, so applied_ must match what was last written.
 */
#include "platform/tween/OffsetTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

constexpr float kPi = 3.14159265358979f;

// Swings over the whole duration; at least one out and one back.
int SwingCount(float duration, int vibrato) {
    // A 0.5 s run at vibrato 10 gives 5 swings, hence 6 waypoints. The minimum of 2 also keeps
    // Decay from dividing by zero.
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

// 1 for the first swing, falling evenly towards the last.
float Decay(int swing, int swings) {
    return static_cast<float>(swings - swing) / static_cast<float>(swings - 1);
}

glm::vec3 RandomDirection(Random& random) {
    float z = random.Range(-1.0f, 1.0f);
    float angle = random.Range(0.0f, 2.0f * kPi);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// The opposite of the last direction, tilted by up to randomness degrees.
glm::vec3 NextDirection(const glm::vec3& last, float randomness, Random& random) {
    glm::vec3 axis = glm::cross(last, RandomDirection(random));
    // With the two directions nearly parallel there is no usable axis to normalize, so the
    // direction is simply reversed.
    if (glm::dot(axis, axis) < 1e-8f) return -last;
    float tilt = glm::radians(random.Range(-randomness, randomness));
    return glm::angleAxis(tilt, glm::normalize(axis)) * -last;
}

}  // namespace

std::vector<glm::vec3> OffsetTween::PunchWaypoints(const glm::vec3& punch, float duration, int vibrato,
                                                   float elasticity) {
    int swings = SwingCount(duration, vibrato);
    std::vector<glm::vec3> points{glm::vec3(0.0f)};
    for (int i = 1; i < swings; ++i) {
        // With 5 swings and elasticity 1 the factors are 1, -0.75, 0.5 and -0.25.
        float side = i % 2 == 1 ? 1.0f : -elasticity;
        points.push_back(punch * (side * Decay(i, swings)));
    }
    points.push_back(glm::vec3(0.0f));
    return points;
}

std::vector<glm::vec3> OffsetTween::ShakeWaypoints(const glm::vec3& strength, float duration, int vibrato,
                                                   float randomness, bool fadeOut, Random& random) {
    int swings = SwingCount(duration, vibrato);
    std::vector<glm::vec3> points{glm::vec3(0.0f)};
    glm::vec3 direction = RandomDirection(random);
    for (int i = 1; i < swings; ++i) {
        if (i > 1) direction = NextDirection(direction, randomness, random);
        points.push_back(strength * direction * (fadeOut ? Decay(i, swings) : 1.0f));
    }
    points.push_back(glm::vec3(0.0f));
    return points;
}

glm::vec3 OffsetTween::OffsetAt(float progress) const {
    float u = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(waypoints_.size() - 1);
    // Progress 1 gives u = size - 1. Holding i at size - 2 makes that the end of the last segment
    // instead of a read past the list.
    auto i = std::min(static_cast<std::size_t>(u), waypoints_.size() - 2);
    return glm::mix(waypoints_[i], waypoints_[i + 1], u - static_cast<float>(i));
}

void OffsetTween::Apply(float eased) {
    glm::vec3 offset = OffsetAt(eased);
    SceneObject& object = *target();
    switch (channel_) {
        case OffsetChannel::Position:
            object.localPosition += offset - applied_;
            break;
        case OffsetChannel::Rotation:
            // Rotations can't be subtracted: the old offset was multiplied on the right, so its
            // inverse must go there too, before the new one.
            object.localRotation =
                glm::normalize(object.localRotation * glm::inverse(QuaternionFromEuler(applied_)) *
                               QuaternionFromEuler(offset));
            break;
        case OffsetChannel::Scale:
            object.localScale += offset - applied_;
            break;
    }
    applied_ = offset;
}

}  // namespace grue
