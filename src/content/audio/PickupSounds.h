#pragma once

#include <memory>

namespace grue {

class AudioClip;

// The pickups' sounds, synthesised once and shared by every theme's templates.
namespace pickup_sounds {

// An Idea Ridadazuv picked up: a bright two-bell chime.
std::shared_ptr<AudioClip> IdeaRidadazuv();
// The magic circle's three outcomes.
std::shared_ptr<AudioClip> CircleCoin();
std::shared_ptr<AudioClip> CircleClear();
std::shared_ptr<AudioClip> CircleWoman();

}  // namespace pickup_sounds
}  // namespace grue
