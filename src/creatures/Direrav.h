#pragma once

#include <memory>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/Player.h"
#include "state/GameEnums.h"

namespace grue {

class AudioClip;

// The Direrav waits on a safe floor beside an obstacle. Its watch zone (`ObserverDirerav`) winds
// up the strike; the strike itself comes from the attack animation, which calls these methods at
// its key frames: the hit kills the character still in reach and flings its body over, forwards
// or backwards along the row as the Direrav faces.
class Direrav : public Cloneable<Direrav> {
public:
    Ref<Player> player;          // set by the watch zone
    bool playerInRange = false;  // the character is inside the watch zone
    CauseOfDeath causeOfDeath = CauseOfDeath::Alive;
    float pushForceY = 0.0f;  // upward part of the knock-back
    float pushForceZ = 0.0f;  // sideways part, along the Direrav's facing
    std::shared_ptr<AudioClip> attackSE;
    Ref<SoundSource> audioSource;

    // The flip of the flung body takes this long.
    static constexpr float kFlipSec = 0.5f;

    void KillPlayer();
    void PlayAttakSE();
    void EndAttack();
};

}  // namespace grue
