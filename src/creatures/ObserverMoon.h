#pragma once

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "player/KillPlayerOnTouch.h"
#include "world/MovingObject.h"

namespace grue {

class AudioClip;

// The Moon's watch zone, a trigger volume ahead of it on its row. A character coming into it while
// the run is played stops the Moon for good and makes it bite; the bite animation's kill goes
// through the Moon's touch-kill, which strikes only while the character is still in the zone. The
// Moon's moving hum gives way to the bite and comes back after it.
class ObserverMoon : public Cloneable<ObserverMoon> {
public:
    Ref<MovingObject> obj;
    Ref<Animator> animator;  // trigger "bite"
    Ref<KillPlayerOnTouch> kill;
    std::shared_ptr<AudioClip> biteSE;
    float biteSEDelay = 0.0f;  // seconds from the bite's start to its sound
    Ref<SoundSource> audioSource;
    std::shared_ptr<AudioClip> movingSE;  // the source's own clip, taken at the start

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine BackToMovingSE();
};

}  // namespace grue
