#pragma once

#include <memory>

namespace grue {

class AudioClip;

// The RedavIvo's three sounds, synthesised: its warning, the glitch and the breaking screen.
namespace redavivo_sounds {

std::shared_ptr<AudioClip> Message();
std::shared_ptr<AudioClip> Glitch();
std::shared_ptr<AudioClip> Crush();

}  // namespace redavivo_sounds
}  // namespace grue
