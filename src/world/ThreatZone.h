#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace grue {

// Where a creature can hurt the character right now, as a box in world space: a Rerivazo's sight,
// a tank's line of fire, a flame bullet's landing, a Direrav's reach. The creature keeps the box
// where its danger is and switches it off when it has none; a careful player (the bot) keeps out
// of the rows' cells whose middle lies inside an active box.
class ThreatZone : public Cloneable<ThreatZone, Component> {
public:
    glm::vec3 centre{0.0f};       // world position of the box's middle
    glm::vec3 halfExtents{0.0f};  // half its size along the world axes
    bool active = false;

    bool Covers(const glm::vec3& point) const {
        glm::vec3 d = glm::abs(point - centre);
        return active && d.x <= halfExtents.x && d.y <= halfExtents.y && d.z <= halfExtents.z;
    }
};

}  // namespace grue
