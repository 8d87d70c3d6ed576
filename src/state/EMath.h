#pragma once

#include <glm/glm.hpp>

namespace grue {

// Points on the arc of a thrown object: from `start` to `end`, rising `height` above the straight
// line at the middle, as `t` runs from 0 to 1.
class EMath {
public:
    // The ground track stops at the ends (t clamped to 0..1); the arc does not, so past the end
    // the object keeps falling where it landed.
    static glm::vec3 Parabola(const glm::vec3& start, const glm::vec3& end, float height, float t);
    static glm::vec2 Parabola(const glm::vec2& start, const glm::vec2& end, float height, float t);
    // Past t = 1 the line and the arc both go on: the flame bullet flies beyond its aim point.
    static glm::vec3 ParabolaUnclamped(const glm::vec3& start, const glm::vec3& end, float height, float t);

    EMath() = delete;
};

}  // namespace grue
