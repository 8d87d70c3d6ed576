#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace grue {

// Where a creature can hurt the character right now, as a box in world space: a Rerivazo's sight,
// a tank's line of fire, a flame bullet's landing, a Direrav's reach. The creature keeps the box
// where its danger is and switches it off when it has none; a careful player (the bot) keeps out
// of the rows' cells whose middle lies inside an active box. A danger on the move (a flame in
// flight, which bursts on whatever it touches on its way down) sweeps the box along its way.
class ThreatZone : public Cloneable<ThreatZone, Component> {
public:
    glm::vec3 centre{0.0f};       // world position of the box's middle
    glm::vec3 halfExtents{0.0f};  // half its size along the world axes
    glm::vec3 sweep{0.0f};        // the box reaches every place from centre to centre + sweep
    bool active = false;
    // A blast already on its way (a flame in flight, a Rerivazo swelling): standing there is
    // death, not a risk worth a way on.
    bool lethal = false;

    bool Covers(const glm::vec3& point) const {
        if (!active) return false;
        // The share s of the sweep at which the box holds the point, narrowed axis by axis.
        float from = 0.0f;
        float to = 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            float gap = point[axis] - centre[axis];
            float half = halfExtents[axis];
            if (sweep[axis] == 0.0f) {
                if (std::abs(gap) > half) return false;
                continue;
            }
            float a = (gap - half) / sweep[axis];
            float b = (gap + half) / sweep[axis];
            from = std::max(from, std::min(a, b));
            to = std::min(to, std::max(a, b));
        }
        return from <= to;
    }
};

}  // namespace grue
