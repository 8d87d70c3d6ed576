#pragma once

#include "platform/core/Component.h"

namespace grue {

// A particle effect that can be started and stopped (the charge glows, the drown splashes). It
// keeps only whether it plays until the effects renderer draws it.
class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }

private:
    bool playing_ = false;
};

}  // namespace grue
