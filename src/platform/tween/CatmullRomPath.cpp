/*
 * Measures the curve once, in the constructor, by adding up straight distances between samples,
 * then has PointAt search that table to turn a share of the length into a curve parameter.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>

namespace grue {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(resolution, 1)) {
    // Fewer than two points make no segment; the table stays empty, the length is 0, and PointAt
    // returns the single point or the origin.
    if (points_.size() < 2) return;
    distances_.push_back(0.0f);
    glm::vec3 previous = points_.front();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        for (int j = 1; j <= resolution_; ++j) {
            glm::vec3 p = SegmentPoint(i, static_cast<float>(j) / static_cast<float>(resolution_));
            distances_.push_back(distances_.back() + glm::distance(previous, p));
            previous = p;
        }
    }
}

glm::vec3 CatmullRomPath::PointAt(float fraction) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (distances_.empty() || length() <= 0.0f) return points_.front();
    float d = std::clamp(fraction, 0.0f, 1.0f) * length();
    // The last sample whose distance is at most d, short of the final one.
    auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, d);
    // The search skips the first and final entries, so k + 1 exists. With distances 0, 1, 3, 4,
    // resolution 3 and d = 2, k is 1, within is 0.5 and u is 1.5 / 3 = 0.5.
    std::size_t k = static_cast<std::size_t>(after - distances_.begin()) - 1;
    float span = distances_[k + 1] - distances_[k];
    float within = span > 0.0f ? std::clamp((d - distances_[k]) / span, 0.0f, 1.0f) : 0.0f;
    float u = (static_cast<float>(k) + within) / static_cast<float>(resolution_);
    // At the full length u equals the number of segments, so the cap gives the last segment with
    // parameter 1.
    std::size_t segment = std::min(static_cast<std::size_t>(u), points_.size() - 2);
    return SegmentPoint(segment, u - static_cast<float>(segment));
}

glm::vec3 CatmullRomPath::SegmentPoint(std::size_t i, float t) const {
    std::size_t last = points_.size() - 1;
    const glm::vec3& p1 = points_[i];
    const glm::vec3& p2 = points_[i + 1];
    // Past the ends the curve continues straight on, as if mirrored neighbours were there.
    glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
    glm::vec3 p3 = i + 1 < last ? points_[i + 2] : 2.0f * p2 - p1;
    float t2 = t * t;
    float t3 = t2 * t;
    // At t = 0 this leaves p1 and at t = 1 the terms add up to p2, so neighbouring segments meet
    // on the points.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace grue
