#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/AutoPlayerForecast.h"
#include "player/AutoPlayerPlanner.h"
#include "player/Player.h"

namespace grue {

// A careful bot for unattended runs. Whenever the character stands, it reads the rows around it
// (obstacles, creatures, traffic, logs), foresees where everything will be while it hops, and
// plays through the touch screen as a person would: a tap to hop forward when the way stays free,
// a swipe to step round an obstacle or out of a vehicle's way, patience in front of traffic and
// water until a gap or a log comes. When waiting gets nowhere it grows bolder, and when nothing
// is safe it takes the move whose trouble comes last.
class AutoPlayer : public Cloneable<AutoPlayer> {
public:
    Ref<Player> player;  // found in the scene when not set

    void Update() override;

private:
    bool Standing() const;
    Footing Where() const;
    BotMove Decide(const Footing& at, double now);
    // A one-frame touch: a tap when the stroke is zero, else a swipe along it (pixels).
    void Press(glm::vec2 stroke);

    AutoPlayerForecast forecast_;
    AutoPlayerPlanner planner_;
    double nextDecisionTime_ = 0.0;
    int bestRow_ = 0;  // the farthest row stood on
    double lastProgressTime_ = 0.0;
    bool fingerDown_ = false;
    glm::vec2 releaseAt_{0.0f};
};

}  // namespace grue
