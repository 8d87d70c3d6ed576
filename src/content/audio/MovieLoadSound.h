#pragma once

#include <memory>

namespace grue {

class AudioClip;

// The sound of a movie load: a film reel spinning up under a rising sweep, synthesised once.
std::shared_ptr<AudioClip> MovieLoadSound();

}  // namespace grue
