/*
 * Computes points on a thrown object's path by adding a parabola in y to a straight line from
 * start to end.
 */
#include "state/EMath.h"

#include <algorithm>

namespace grue {
namespace {

// 0 at both ends, `height` at t = 0.5.
float Arc(float height, float t) {
    // With height 2, t = 0.25 gives 1.5; past the end it turns negative, so t = 1.5 gives -6.
    return 4.0f * height * (t - t * t);
}

template <class V>
V Lerp(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

glm::vec3 EMath::Parabola(const glm::vec3& start, const glm::vec3& end, float height, float t) {
    // Only the line gets the clamped t; Arc below takes the raw one.
    const glm::vec3 track = Lerp(start, end, std::clamp(t, 0.0f, 1.0f));
    return {track.x, track.y + Arc(height, t), track.z};
}

glm::vec2 EMath::Parabola(const glm::vec2& start, const glm::vec2& end, float height, float t) {
    const glm::vec2 track = Lerp(start, end, std::clamp(t, 0.0f, 1.0f));
    return {track.x, track.y + Arc(height, t)};
}

glm::vec3 EMath::ParabolaUnclamped(const glm::vec3& start, const glm::vec3& end, float height, float t) {
    const glm::vec3 track = Lerp(start, end, t);
    return {track.x, track.y + Arc(height, t), track.z};
}

}  // namespace grue
