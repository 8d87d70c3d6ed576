#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace grue {

// A river's surface in motion, on the water's look: its colour shimmers slowly, and the flecks
// under it (its children) drift the way the row's logs float, wrapping round at the look's ends,
// so a river reads as water even where no log is near. Rows shimmer out of step by their place.
class RiverCurrent : public Cloneable<RiverCurrent> {
public:
    float driftSpeed = 0.5f;   // units per second
    float halfLength = 13.0f;  // the flecks wrap round beyond this lateral distance
    glm::vec3 shimmer{0.0f};   // emission at the shimmer's brightest
    float shimmerPeriod = 3.0f;

    void Start() override;
    void Update() override;

private:
    float direction_ = 1.0f;
    float phase_ = 0.0f;
};

}  // namespace grue
