#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace grue {

// A creature that stands in the way like a rock while it waits, but may walk off: it keeps the
// cells the strip blocked where it was placed, and frees them when it leaves them or goes, so no
// empty cell stays blocked behind it.
class StandingPlace : public Cloneable<StandingPlace, Component> {
public:
    std::vector<glm::ivec2> cells;  // (row x, cell)

    void Leave();
    void OnDestroy() override { Leave(); }
};

}  // namespace grue
