/*
 * Turns contact with the trigger volume into strikes: entering and staying both run Watch, which
 * hands the character to the Direrav and starts the Attack coroutine from the Idle state.
 */
#include "creatures/ObserverDirerav.h"

#include "creatures/Direrav.h"
#include "creatures/TouchedPlayer.h"
#include "effects/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "state/PlayerStatus.h"

namespace grue {

void ObserverDirerav::Watch(Collider& other) {
    if (PlayerStatus::playStatus != PlayStatus::Playing || !direrav) return;
    Player* player = TouchedPlayer(other);
    if (!player) return;
    direrav->player = player;
    direrav->playerInRange = true;
    // The target is refreshed even during a strike, but stay calls cannot stack a second coroutine
    // until EndAttack restores Idle.
    if (state != State::Idle) return;
    state = State::Attacking;
    StartCoroutine(Attack());
}

void ObserverDirerav::OnTriggerExit(Collider& other) {
    if (direrav && TouchedPlayer(other)) direrav->playerInRange = false;
}

Routine ObserverDirerav::Attack() {
    co_await Wait::Seconds(kWindUpSec);
    if (animator) animator->SetTrigger("attack");
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(attackSE, attackSEDelay);
    co_await Wait::Frame();
}

}  // namespace grue
