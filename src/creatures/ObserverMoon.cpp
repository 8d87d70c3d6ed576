/*
 * Shares one sound source between the moving hum and the bite. Entering the zone passes the target
 * to the kill component, swaps the clip and starts a coroutine that swaps it back, while leaving
 * the zone only clears the in-range flag.
 */
#include "creatures/ObserverMoon.h"

#include "creatures/TouchedPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "player/KillPlayerOnTouch.h"
#include "state/PlayerStatus.h"
#include "world/MovingObject.h"

namespace grue {

void ObserverMoon::Start() {
    // Taken before any bite replaces the clip, as this is the only record of what to restore.
    if (audioSource) movingSE = audioSource->clip();
}

void ObserverMoon::OnTriggerEnter(Collider& other) {
    if (PlayerStatus::playStatus != PlayStatus::Playing) return;
    Player* player = TouchedPlayer(other);
    if (!player) return;
    if (kill) kill->player = player;
    // Nothing starts a Moon again once it has seen its prey.
    if (obj) obj->isMoving = false;
    if (animator) animator->SetTrigger("bite");
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(biteSE);
        audioSource->SetLoop(false);
        audioSource->PlayDelayed(biteSEDelay);
    }
    if (kill) kill->playerInRange = true;
    StartCoroutine(BackToMovingSE());
}

void ObserverMoon::OnTriggerExit(Collider& other) {
    if (kill && TouchedPlayer(other)) kill->playerInRange = false;
}

Routine ObserverMoon::BackToMovingSE() {
    // With a 0.2 s delay and a 1.0 s clip the hum returns after 1.2 s.
    co_await Wait::Seconds(biteSEDelay + (biteSE ? biteSE->length() : 0.0f));
    if (!audioSource) co_return;
    audioSource->SetClip(movingSE);
    audioSource->SetLoop(true);
    audioSource->Play();
}

}  // namespace grue
