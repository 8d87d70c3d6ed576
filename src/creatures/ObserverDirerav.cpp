#include "creatures/ObserverDirerav.h"

#include "creatures/Direrav.h"
#include "effects/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

Player* PlayerOf(Collider& other) {
    SceneObject* object = other.gameObject();
    return object ? object->GetComponentInParent<Player>() : nullptr;
}

}  // namespace

void ObserverDirerav::Watch(Collider& other) {
    if (PlayerStatus::playStatus != PlayStatus::Playing || !direrav) return;
    Player* player = PlayerOf(other);
    if (!player) return;
    direrav->player = player;
    direrav->playerInRange = true;
    if (state != State::Idle) return;
    state = State::Attacking;
    StartCoroutine(Attack());
}

void ObserverDirerav::OnTriggerExit(Collider& other) {
    if (direrav && PlayerOf(other)) direrav->playerInRange = false;
}

Routine ObserverDirerav::Attack() {
    co_await Wait::Seconds(kWindUpSec);
    if (animator) animator->SetTrigger("attack");
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(attackSE, attackSEDelay);
    co_await Wait::Frame();
}

}  // namespace grue
