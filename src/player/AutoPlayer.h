#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/Player.h"

namespace grue {

// A careful bot for unattended runs. It watches the strip ahead (rows, obstacles, traffic, logs)
// and plays through the touch screen as a person would: a tap to hop forward when the landing is
// free and stays free for a moment, a swipe to step round an obstacle or out of a car's way, and
// patience in front of water until a log comes under the target cell.
class AutoPlayer : public Cloneable<AutoPlayer> {
public:
    Ref<Player> player;  // found in the scene when not set

    void Update() override;

private:
    bool Settled();
    // A one-frame touch: a tap when the stroke is zero, else a swipe along it (pixels).
    void Press(glm::vec2 stroke);

    glm::vec3 lastPosition_{0.0f};
    int stillFrames_ = 0;
    double nextDecisionTime_ = 0.0;
    bool fingerDown_ = false;
    glm::vec2 releaseAt_{0.0f};
};

}  // namespace grue
