#pragma once

#include <memory>

namespace grue {

class AudioClip;

// The Vuzuzu tank's and its flame bullet's sounds, synthesised.
namespace vozadeduriraz_sounds {

// A diesel rumble with the tracks' clatter, seamless for looping while it drives.
std::shared_ptr<AudioClip> Moving();
// The breech's clack as the next flame is loaded.
std::shared_ptr<AudioClip> Reload();
// The shot: a deep thump and the rush of the flame leaving the barrel.
std::shared_ptr<AudioClip> Fire();
// The turret motor's whine, seamless for looping while it turns.
std::shared_ptr<AudioClip> Rotate();
// The flame bursting: a boom with crackling embers.
std::shared_ptr<AudioClip> Blast();
// The flame dropping into water: a splash and a long hiss of steam.
std::shared_ptr<AudioClip> Drown();

}  // namespace vozadeduriraz_sounds
}  // namespace grue
