#pragma once

#include <memory>

namespace grue {

class AudioClip;

// The small creatures' sounds, synthesised.
namespace critter_sounds {

// The Direrav's growl as it winds up, and the crack of its strike.
std::shared_ptr<AudioClip> DireravGrowl();
std::shared_ptr<AudioClip> DireravStrike();
// The Moon's floating hum (a seamless loop) and its bite.
std::shared_ptr<AudioClip> MoonHum();
std::shared_ptr<AudioClip> MoonBite();

}  // namespace critter_sounds
}  // namespace grue
