#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"

namespace grue {

class AudioClip;
class Collider;

// A coin of Idea Ridadazuv on a safe row: the character's first touch banks one coin, and the
// pickup fades away in a sparkle, gone once the sparkle has died down.
class IdeaRidadazuv : public Cloneable<IdeaRidadazuv> {
public:
    std::shared_ptr<AudioClip> se;
    Ref<ParticleSystem> effect;
    float fadeOutSec = 0.0f;
    bool activated = false;

    void OnTriggerEnter(Collider& other) override;
    void Update() override;
};

}  // namespace grue
