#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace grue {

// An open Catmull-Rom curve through its points, walked by length so that an object on it moves
// at an even speed.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    // resolution: samples per segment used to measure it (more is smoother speed).
    CatmullRomPath(std::vector<glm::vec3> points, int resolution);

    // The point at this fraction of the length (clamped to [0, 1]); exactly on each of the points.
    glm::vec3 PointAt(float fraction) const;
    float length() const { return distances_.empty() ? 0.0f : distances_.back(); }

private:
    // Point of segment i (from point i to point i + 1) at curve parameter t in [0, 1].
    glm::vec3 SegmentPoint(std::size_t i, float t) const;

    std::vector<glm::vec3> points_;
    int resolution_ = 1;
    std::vector<float> distances_;  // length up to each sample, resolution_ samples per segment
};

}  // namespace grue
