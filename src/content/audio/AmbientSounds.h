#pragma once

#include <memory>

namespace grue {

class AudioClip;

// The looping background sounds of the terrain themes, synthesised from noise and tones.
enum class Ambience { Meadow, Desert, Snow, Night };
inline constexpr int kAmbienceCount = 4;

std::shared_ptr<AudioClip> BuildAmbience(Ambience ambience);

}  // namespace grue
