#pragma once

#include <memory>

#include "creatures/Direrav.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace grue {

class AudioClip;

// The Direrav's watch zone, a trigger volume in front of it. A character inside it while the run
// is played is marked in reach and, unless a strike is already under way, the Direrav winds up:
// half a second later the attack animation starts. The zone stays attacking until the animation
// ends the attack, so a character that stays is struck again and again.
class ObserverDirerav : public Cloneable<ObserverDirerav> {
public:
    enum class State { Idle = 0, Attacking = 1 };

    Ref<Animator> animator;  // trigger "attack"
    std::shared_ptr<AudioClip> attackSE;
    float attackSEDelay = 0.0f;  // seconds after the attack starts
    Ref<Direrav> direrav;
    State state = State::Idle;

    // The wind-up before the attack animation starts.
    static constexpr float kWindUpSec = 0.5f;

    void EndAttack() { state = State::Idle; }

    void OnTriggerEnter(Collider& other) override { Watch(other); }
    void OnTriggerStay(Collider& other) override { Watch(other); }
    void OnTriggerExit(Collider& other) override;

private:
    void Watch(Collider& other);
    Routine Attack();
};

}  // namespace grue
