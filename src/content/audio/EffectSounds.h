#pragma once

#include <memory>

#include "state/GameEnums.h"

namespace grue {

class AudioClip;

// The character's, pickups' and buttons' sound effects, synthesised.
namespace effect_sounds {

std::shared_ptr<AudioClip> Hop();
std::shared_ptr<AudioClip> ChargedHop();
// Loops while a hop is being charged.
std::shared_ptr<AudioClip> ChargeLoop();
std::shared_ptr<AudioClip> Coin();
std::shared_ptr<AudioClip> Splash();
std::shared_ptr<AudioClip> Lava();
std::shared_ptr<AudioClip> UiPress();
// The sound of one way to die; none for `Alive`.
std::shared_ptr<AudioClip> Death(CauseOfDeath cause);

}  // namespace effect_sounds
}  // namespace grue
