#pragma once

#include <memory>

namespace grue {

class AudioClip;

// The Rerivazo's sounds, synthesised: the patter of its chase (a loop), the hiss of its fuse as it
// swells, and its blast.
namespace rerivazo_sounds {

std::shared_ptr<AudioClip> Waddle();
std::shared_ptr<AudioClip> Charge();
std::shared_ptr<AudioClip> Explosion();

}  // namespace rerivazo_sounds
}  // namespace grue
