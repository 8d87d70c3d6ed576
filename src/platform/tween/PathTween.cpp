/*
 * Builds the curve when the tween starts, with the object's own position as its first point, then
 * on each step places the object on it and, if asked, turns it along the way.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace grue {

void PathTween::Begin(bool /*relative*/) {
    start_ = target()->position();
    std::vector<glm::vec3> points{start_};
    points.insert(points.end(), points_.begin(), points_.end());
    path_ = CatmullRomPath(std::move(points), options_.resolution);
}

glm::vec3 PathTween::Locked(float fraction) const {
    glm::vec3 p = path_.PointAt(fraction);
    for (int axis = 0; axis < 3; ++axis) {
        if (options_.lockPosition[axis]) p[axis] = start_[axis];
    }
    return p;
}

void PathTween::Apply(float eased) {
    glm::vec3 position = Locked(eased);
    target()->SetPosition(position);
    if (!options_.lookAhead) return;
    // Both points go through Locked, so a locked height also keeps the facing level.
    glm::vec3 direction = Locked(std::min(eased + *options_.lookAhead, 1.0f)) - position;
    if (glm::dot(direction, direction) > 1e-12f) target()->SetRotation(LookRotation(direction));
}

}  // namespace grue
