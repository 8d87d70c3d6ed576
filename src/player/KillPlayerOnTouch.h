#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/Player.h"
#include "state/GameEnums.h"

namespace grue {

// On lethal hazards and creatures: touching the character ends the run with this hazard's
// cause. Creatures may also strike from their animation once their detection zone has seen the
// character.
class KillPlayerOnTouch : public Cloneable<KillPlayerOnTouch> {
public:
    CauseOfDeath causeOfDeath = CauseOfDeath::Alive;
    Ref<Player> player;          // the last character touched, or set by a creature
    bool playerInRange = false;  // set by a creature's detection zone

    // Called from a creature's attack animation.
    void KillPlayer();

    void OnCollisionEnter(const Collision& collision) override;

private:
    bool IsLethal() const;
    void PassThrough(const Collision& collision);
};

}  // namespace grue
