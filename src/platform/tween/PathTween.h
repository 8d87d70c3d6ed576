#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TweenState.h"

namespace grue {

// How an object travels a path. Paths are Catmull-Rom curves in full 3D, open (they end at their
// last point), in world space.
struct PathOptions {
    // Samples per segment used to measure the curve.
    int resolution = 10;
    // When set, the object's +z turns to the point of the path this fraction of its length ahead
    // (world up); at the very end it keeps its last facing.
    std::optional<float> lookAhead;
    // Coordinates that keep their value from the start of the tween, e.g. {false, true, false}
    // keeps the height.
    glm::bvec3 lockPosition{false, false, false};
};

// Moves an object from where it stands through the given world points.
class PathTween final : public TweenState {
public:
    PathTween(SceneObject* target, std::vector<glm::vec3> points, const PathOptions& options, float duration)
        : TweenState(target, duration), points_(std::move(points)), options_(options) {}

protected:
    void Begin(bool relative) override;
    void Apply(float eased) override;

private:
    // The path point with the locked coordinates kept at their start values.
    glm::vec3 Locked(float fraction) const;

    std::vector<glm::vec3> points_;
    PathOptions options_;
    CatmullRomPath path_;
    glm::vec3 start_{0.0f};
};

}  // namespace grue
